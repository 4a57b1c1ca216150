#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree with cpack and checks its
# control fields, file list, copyright and changelog with dpkg-deb, without
# installing it; then lintian, which must report no error and no warning.
#   deb.sh BUILD_DIR APP_ID VERSION MODULE
source "$(dirname "$0")/common.sh"
build=$1 id=$2 version=$3 module=$4

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; finish; }
shopt -s nullglob
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] || { fail "cpack made ${#debs[@]} packages"; finish; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "konsultasi-tht_${version}_${arch}.deb" ] || fail "package file is $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = konsultasi-tht ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "Sistem pakar diagnosa penyakit tenggorokan" ] \
  || fail "synopsis is '$(head -n 1 <<<"$description")'"
# The long text: at least a line, each indented by exactly one blank.
[ "$(tail -n +2 <<<"$description" | grep -c '^ [^ ]')" -ge 1 ] || fail "Description has no long text"
tail -n +2 <<<"$description" | grep -q '^ *$\|^  ' && fail "Description has badly indented lines"

# Depends: the Qt libraries found by dpkg-shlibdeps, each with a version,
# and the font packages the stand-in faces come from.
depends=", $(field Depends | tr -d '\n'),"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
  [[ $depends =~ ,\ ${package//+/\\+}\ \(\>=\ [^\)]+\), ]] || fail "Depends lacks a versioned $package: $depends"
done
for package in fonts-liberation fonts-urw-base35; do
  [[ $depends == *", $package,"* || $depends == *", $package "* ]] || fail "Depends lacks $package: $depends"
done

# The file list: what the install puts under /usr, nothing from the build.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
want=$(printf '%s\n' \
  usr/bin/konsultasi-tht \
  "usr/$module" \
  "usr/share/applications/$id.desktop" \
  "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/16x16/apps/$id.png" \
  "usr/share/icons/hicolor/32x32/apps/$id.png" \
  "usr/share/icons/hicolor/48x48/apps/$id.png" \
  "usr/share/icons/hicolor/256x256/apps/$id.png" \
  usr/share/man/man1/konsultasi-tht.1.gz \
  usr/share/doc/konsultasi-tht/copyright \
  usr/share/doc/konsultasi-tht/changelog.gz | sort)
[ "$files" = "$want" ] || fail "package holds:"$'\n'"$files"$'\n'"expected:"$'\n'"$want"
listing=$(dpkg-deb -c "$deb")
grep -q '^-rwxr-xr-x root/root .* ./usr/bin/konsultasi-tht$' <<<"$listing" \
  || fail "the binary is not an executable owned by root"

# Nothing runs on install or removal: the module is loaded by its path, so
# no ldconfig call either.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "control archive holds: $control"

# Stripped: the debug information of the build stays out of the package.
dpkg-deb -x "$deb" "$scratch/root"
for binary in usr/bin/konsultasi-tht "usr/$module"; do
  if readelf -S "$scratch/root/$binary" | grep -q '\.debug_info'; then
    fail "the packaged $binary is not stripped"
  fi
done

# The copyright file in the machine-readable format, naming the license and
# its holders; the license text itself is the system's common copy.
doc=$scratch/root/usr/share/doc/konsultasi-tht
copyright=$doc/copyright
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "copyright does not start with the format's Format field"
[ "$(grep -A 2 '^Files: \*$' "$copyright" | grep '^License:')" = "License: GPL-3.0-or-later" ] \
  || fail "copyright does not put all files under GPL-3.0-or-later"
grep -Eq '^Copyright: [0-9]{4}(-[0-9]{4})? the Konsultasi THT authors$' "$copyright" \
  || fail "copyright names no holders with years"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point to the GPL's text"
grep -q '@[A-Za-z_]*@' "$copyright" && fail "copyright keeps a placeholder"

# A Debian changelog whose entry is this version, compressed without a name
# or time stamp so the package builds the same twice.
changelog=$(gzip -dc "$doc/changelog.gz") || fail "changelog.gz is not gzip"
[ "$(dpkg-parsechangelog -l - -S Source <<<"$changelog")" = konsultasi-tht ] \
  || fail "changelog names '$(dpkg-parsechangelog -l - -S Source <<<"$changelog")'"
[ "$(dpkg-parsechangelog -l - -S Version <<<"$changelog")" = "$version" ] \
  || fail "changelog version is '$(dpkg-parsechangelog -l - -S Version <<<"$changelog")'"
for file in "$doc/changelog.gz" "$scratch/root/usr/share/man/man1/konsultasi-tht.1.gz"; do
  # Header bytes 3 to 7: the flags (a stored name is one) and the time.
  [ "$(od -An -tx1 -j3 -N5 "$file" | tr -d ' \n')" = 0000000000 ] \
    || fail "$(basename "$file") keeps a name or time in its gzip header"
done

# What Debian's own check says; informational tags (hardening notes) aside.
if ! lintian --allow-root --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 \
   || [ -s "$scratch/lintian.log" ]; then
  fail "lintian reports:"$'\n'"$(cat "$scratch/lintian.log")"
fi
finish
