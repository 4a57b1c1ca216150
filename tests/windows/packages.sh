#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages tried under Wine as a user would, on the virtual
# display scripts/windows runs this on (xvfb-run), in a Wine prefix of its
# own that starts fresh:
# - the installer, run silently, puts the program into Program Files, its
#   entry into the Start menu and into Apps & Features;
# - the program, started from that entry, is driven with the mouse and the
#   keyboard through registration, a whole consultation and the result, and
#   prints to a PDF printer of CUPS (a cupsd of this script's own): the page
#   holds the name and the disease;
# - the uninstaller, run silently, leaves the prefix's files as they were;
# - the .zip, unpacked into a folder whose path has blanks, starts as well.
# With a fourth argument, keeps pictures of the welcome screen, a question
# and the result there.
#   packages.sh INSTALLER ZIP WORK_DIR [SCREENSHOTS_DIR]
set -euo pipefail
shopt -s inherit_errexit
installer=$(realpath "$1") zip=$(realpath "$2") work=$(realpath -m "$3") shots=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
version=$(basename "$zip" .zip)
version=${version#konsultasi-tht-}
version=${version%-windows-x64}
name="Budi Santoso"
disease="Laringosil Ventrikularis"

step=
check() { step=$*; echo "packages: $*" >&2; }
trap 'echo "packages: failed while: $step" >&2' ERR
die() { echo "packages: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"

# --- A PDF printer. Debian's cups-pdf writes where the configuration of its
# instance says; this script's instance writes into the work folder.
check "starting a CUPS server with a PDF printer"
cups=$work/cups
mkdir -p "$cups"/{root,spool,cache,state,log,pdf,cups-pdf}
install -d -m 1777 "$cups/tmp"
instance=konsultasi-tht-$$
cat >"$cups/root/cupsd.conf" <<EOF
Listen $cups/cups.sock
LogLevel warn
WebInterface No
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Location /admin>
  Order allow,deny
  Allow localhost
</Location>
EOF
cat >"$cups/root/cups-files.conf" <<EOF
ServerRoot $cups/root
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
SystemGroup root
EOF
printf 'Out %s\nSpool %s\nLog %s\n' "$cups/pdf" "$cups/cups-pdf" "$cups/log" >"/etc/cups/cups-pdf-$instance.conf"
/usr/sbin/cupsd -f -c "$cups/root/cupsd.conf" -s "$cups/root/cups-files.conf" &
cupsd=$!
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "$cupsd" 2>/dev/null || true
  rm -f "/etc/cups/cups-pdf-$instance.conf"
}
trap cleanup EXIT
export CUPS_SERVER=$cups/cups.sock
for _ in $(seq 50); do [ -S "$CUPS_SERVER" ] && break; sleep 0.2; done
# CUPS runs its filters as lp, which cannot reach a work folder under a
# home such as /root; Wine's PostScript needs none, so the printer's
# description takes it as it comes and hands it to the backend, which runs
# as root. The description itself stays, so Wine lays the page out for A4.
sed 's/^\*% cupsFilter:.*/*cupsFilter: "application\/postscript 0 -"/' \
  /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$cups/PDF.ppd"
grep -q '^\*cupsFilter: "application/postscript 0 -"' "$cups/PDF.ppd" || die "cups-pdf's printer description has changed"
# (lpadmin warns that printer drivers are deprecated; cups-pdf is one.)
lpadmin -p PDF -E -v "cups-pdf:/$instance" -P "$cups/PDF.ppd" 2>&1 | { grep -v deprecated || true; } >&2
lpadmin -d PDF
lpstat -d | grep -q PDF || die "the PDF printer is not there"

# --- A fresh prefix, as a new Windows machine.
check "making a fresh Wine prefix"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wine wineboot --init >/dev/null 2>&1
wineserver -w
# The faces Windows has: MS Sans Serif and Tahoma (for the dialogs) from
# fonts-wine, in the prefix's Fonts folder, where Debian's Wine looks; Arial
# as the face of the same metrics Debian has. (The toolkit prints MS Sans
# Serif above 18 pixels in Arial, and draws a face Windows lacks as paths,
# which leave no text on the page to read.)
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
wineserver -w
c=$WINEPREFIX/drive_c
snapshot() { (cd "$c" && find . -path ./users/root/Temp -prune -o -path ./windows/temp -prune -o -print | sort); }
snapshot >"$work/before.txt"

source "$here/drive.sh"

# --- Installing.
check "installing silently"
wine "$installer" /S
wineserver -w
folder="$c/Program Files/Konsultasi THT"
[ -d "$folder" ] || die "nothing was installed into C:\\Program Files\\Konsultasi THT"
mkdir -p "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
top=$(ls "$work/zip")
diff <(cd "$work/zip/$top" && find . -type f | sort) \
     <(cd "$folder" && find . -type f ! -name Uninstall.exe | sort) \
  || die "the installed folder differs from the .zip"
[ -f "$folder/Uninstall.exe" ] || die "no uninstaller"
shortcut="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Konsultasi THT.lnk"
[ -f "$shortcut" ] || die "no Start menu entry Konsultasi THT"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Konsultasi THT'
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
for value in "DisplayName.*Konsultasi THT" "DisplayVersion.*$version" "Publisher.*Pengembang Konsultasi THT" \
             "UninstallString.*Uninstall.exe" "QuietUninstallString.*/S"; do
  grep -q "$value" <<<"$entry" || die "Apps & Features entry lacks $value:"$'\n'"$entry"
done

# --- A consultation with the installed program, started from its entry.
check "starting the program from its Start menu entry"
wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Konsultasi THT.lnk'
consultation "$cups/pdf"
pdf=$(ls "$cups"/pdf/*.pdf)
text=$(pdftotext "$pdf" - | tr -s ' \n' '  ')
# An empty page is most often CUPS failing the job: say why.
[ -n "${text// }" ] || die "the printed page is empty; CUPS said:"$'\n'"$(grep -E '^E |\[Job [0-9]+\].*(fail|denied|rror)' "$cups/log/error_log" 2>/dev/null)"
grep -qF "$name" <<<"$text" || die "the printed page lacks the name: $text"
grep -qF "$disease" <<<"$text" || die "the printed page lacks the disease: $text"

# --- Uninstalling.
check "uninstalling silently"
wine 'C:\Program Files\Konsultasi THT\Uninstall.exe' /S
wineserver -w
snapshot >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || die "the uninstaller left the files above changed"
if wine reg query "$key" >/dev/null 2>&1; then
  die "the Apps & Features entry is still there"
fi

# --- The portable folder.
check "starting the program from the .zip, unpacked into a folder with blanks"
portable="$c/users/Public/Folder dengan spasi"
mkdir -p "$portable"
cp -r "$work/zip/$top" "$portable/"
wine "$portable/$top/konsultasi-tht.exe" &
quit

# The prefix is kept only when a check fails, to look into.
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
echo "packages: all checks passed" >&2
