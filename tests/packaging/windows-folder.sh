#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program's folder as an install lays it out, into a path with
# blanks: the program, its print support module, the Qt libraries and
# plugins it loads, the compiler's runtime libraries, the license and the
# notices, and nothing else. The notices name every library in it; a library
# they know nothing of fails the install.
#   windows-folder.sh BUILD_DIR APP_ID
source "$(dirname "$0")/common.sh"
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

expected() {
  printf '%s\n' \
    konsultasi-tht.exe konsultasi-cetak.dll \
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    LICENSE THIRD-PARTY-NOTICES.txt | sort
}

folder="$scratch/Program Files/Konsultasi THT"
cmake --install "$build" --prefix "$folder" >/dev/null
got=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
[ "$got" = "$(expected)" ] || fail "the folder holds:"$'\n'"$got"$'\n'"expected:"$'\n'"$(expected)"

notices=$folder/THIRD-PARTY-NOTICES.txt
for library in $(expected | grep '\.dll$' | grep -v '^konsultasi-'); do
  grep -qF "${library//\//\\}" "$notices" || fail "the notices do not name $library"
done
for text in "Qt 6" "LGPL-3.0-only" "apt-get source qt6-base=" "GCC Runtime Library Exception" \
            "MinGW-w64 winpthreads" "GNU LESSER GENERAL PUBLIC LICENSE"; do
  grep -qF "$text" "$notices" || fail "the notices do not say \"$text\""
done
diff -q <(tr -d '\r' <"$folder/LICENSE") "$source_dir/LICENSE" >/dev/null || fail "LICENSE is not the project's"
grep -q $'\r$' "$folder/LICENSE" || fail "LICENSE does not have Windows line ends"

# One more plugin, which the notices know nothing of.
cp -r "$folder" "$scratch/more"
cat >"$scratch/more.cmake" <<EOF
include("$build/windows/deploy-settings.cmake")
list(APPEND KTHT_PLUGINS "imageformats|\${KTHT_QT_PREFIX}/plugins/imageformats/qjpeg.dll")
include("$source_dir/windows/deploy.cmake")
EOF
if out=$(cmake -DCMAKE_INSTALL_PREFIX="$scratch/more" -P "$scratch/more.cmake" 2>&1); then
  fail "a plugin the notices do not know was deployed"
else
  grep -q "imageformats/qjpeg.dll .*belongs to no component" <<<"$(tr -s '\n ' '  ' <<<"$out")" \
    || fail "the failure does not name the plugin: $out"
fi
finish
