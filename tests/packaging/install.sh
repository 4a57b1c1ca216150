#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# A staged install, both with --prefix and with DESTDIR, holds exactly the
# binary, its print support module, the desktop entry, the AppStream file,
# the icon at four sizes, the manual page, and the copyright and changelog.
#   install.sh BUILD_DIR APP_ID MODULE VERSION
source "$(dirname "$0")/common.sh"
build=$1 id=$2 module=$3 version=$4

expected() {
  printf '%s\n' \
    bin/konsultasi-tht \
    "$module" \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/16x16/apps/$id.png" \
    "share/icons/hicolor/32x32/apps/$id.png" \
    "share/icons/hicolor/48x48/apps/$id.png" \
    "share/icons/hicolor/256x256/apps/$id.png" \
    share/man/man1/konsultasi-tht.1.gz \
    share/doc/konsultasi-tht/copyright \
    share/doc/konsultasi-tht/changelog.gz | sort
}

# The manual page renders without a warning from groff or man (what lintian
# runs too), gives whatis its name line, carries this version, and has the
# sections a reader looks for, with the options --help shows.
check_manual() {  # FILE BINARY: the installed, compressed page and program
  local page=$1 warnings text
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot render $page"
  [ -z "$warnings" ] || fail "man warns about $page:"$'\n'"$warnings"
  [ "$(lexgrog "$page" | sed 's/^[^:]*: //')" = '"konsultasi-tht - sistem pakar diagnosa penyakit tenggorokan"' ] \
    || fail "whatis line is $(lexgrog "$page")"
  gzip -dc "$page" | grep -Eq '^\.TH KONSULTASI\\-THT 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}" "Konsultasi THT '"${version//./\\.}"'"' \
    || fail "the title line lacks the date or version $version: $(gzip -dc "$page" | grep '^\.TH')"
  gzip -dc "$page" | grep -q '@[A-Za-z_]*@' && fail "the manual page keeps a placeholder"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAMA RINGKASAN DESKRIPSI OPSI "STATUS KELUAR" LINGKUNGAN; do
    grep -qx "$section" <<<"$text" || fail "the manual page has no section $section"
  done
  for option in "-h, --help" "-v, --version"; do
    grep -qx " *$option" <<<"$text" || fail "the manual page does not describe $option"
  done
  for variable in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; do
    grep -qx " *$variable" <<<"$text" || fail "the manual page does not describe $variable"
  done
  for status in 0 1 2; do
    grep -Eq "^ +$status +[A-Z]" <<<"$text" || fail "the manual page does not describe exit status $status"
  done
  # It says what --help says: each option's and each status's words, in
  # the page's own lines however they wrap.
  local help flat line words
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$2" --help) || fail "$2 --help failed"
  flat=$(tr -s ' \n' '  ' <<<"$text" | tr '[:upper:]' '[:lower:]')
  while IFS= read -r line; do
    words=$(sed -E 's/^ +(-[^ ]+( -[^ ]+)*|[0-9]) +//; s/\.$//' <<<"$line" | tr '[:upper:]' '[:lower:]')
    [[ $flat == *"$words"* ]] || fail "the manual page does not say what --help says: $line"
  done < <(grep -E '^  +(-|[0-9] )' <<<"$help")
}

check_tree() {  # ROOT: an installed prefix
  local root=$1 got
  got=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
  [ "$got" = "$(expected)" ] || fail "$root holds:"$'\n'"$got"$'\n'"expected:"$'\n'"$(expected)"
  [ -x "$root/bin/konsultasi-tht" ] || fail "the binary is not executable"
  for binary in bin/konsultasi-tht "$module"; do
    if readelf -d "$root/$binary" | grep -Eq 'RPATH|RUNPATH'; then
      fail "the installed $binary keeps an rpath"
    fi
  done
  for size in 16 32 48 256; do
    local icon=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] && [ "$(png_size "$icon")" = "${size}x${size}" ] \
      || fail "icon for ${size}x${size} is $( [ -f "$icon" ] && png_size "$icon" || echo missing)"
  done
  check_manual "$root/share/man/man1/konsultasi-tht.1.gz" "$root/bin/konsultasi-tht"
  # Cross-checks the AppStream file against the desktop entry and icons beside it.
  appstreamcli validate-tree --no-net "$root" >/dev/null || fail "appstreamcli validate-tree rejects $root"
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_tree "$scratch/prefix"

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch/stage/usr"
[ "$(cd "$scratch/stage" && ls)" = usr ] || fail "DESTDIR install wrote outside its prefix"
finish
