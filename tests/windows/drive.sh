# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The user of the real program under Wine, on an X display without a window
# manager: Wine makes each window's client area an X window of its own,
# named by the window's title, so a click at a control's place in the
# design (twips, 15 to a pixel) lands on it. Sourced by packages.sh, which
# sets `shots` (a folder for pictures, or empty).

# The X window of the shown window titled exactly TITLE, once there is one
# other than EXCEPT; fails after half a minute.
window() {
  local title=$1 except=${2:-} id
  for _ in $(seq 150); do
    for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
      if [ "$id" != "$except" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.2
  done
  echo "drive: no window \"$title\" came up" >&2
  return 1
}

# Waits until the X window ID is gone.
gone() {
  for _ in $(seq 150); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  echo "drive: window $1 ($(xdotool getwindowname "$1")) stayed" >&2
  return 1
}

# Clicks in window ID at X, Y twips of its client area.
click() {
  local id=$1 x=$(($2 / 15)) y=$(($3 / 15))
  xdotool mousemove --window "$id" "$x" "$y" click 1
}

# Keys to the window ID, which is given the focus first.
keys() {
  local id=$1; shift
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key --delay 50 "$@"
}

# A picture of window ID as NAME.png in the pictures folder, when asked for.
picture() {
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  sleep 1  # the clock and the last paint
  import -window "$1" "$shots/$2.png"
}

# Answers the question screen titled TITLE: Ya or Tidak with the mouse at
# the option's place (the answer frame's left and top plus the option's, in
# twips), then "&Diagnosa" with Alt+D. Echoes the window it answered.
answer() {
  local title=$1 x=$2 y=$3 id
  id=$(window "$title" "${4:-}")
  # Near the option's left edge, on its round indicator.
  click "$id" $((x + 120)) $((y + 127))
  [ "$title" = "Pertanyaan Awal" ] && picture "$id" tanya
  keys "$id" alt+d
  echo "$id"
}

# Registration, the consultation Ya, Ya, Ya, Tidak, Ya, Ya (fever no, cough
# with a dry cough: Laringosil Ventrikularis), and a print of the result,
# waiting for the PDF in PDF_DIR; then back to the welcome screen and Keluar.
consultation() {
  local pdf_dir=$1 id box previous
  id=$(window "Selamat Datang")
  picture "$id" utama
  click "$id" $((6360 + 607)) $((5760 + 307))    # Mulai
  box=$(window "Isi Nama")
  keys "$box" alt+y                                # Ya
  box=$(window "Isi Nama" "$box")                  # the name box
  xdotool type --delay 50 "$name"
  keys "$box" Return
  previous=$(answer "Pertanyaan Awal" $((1080 + 600)) $((1320 + 360)))
  previous=$(answer "Pertanyaan1" $((840 + 600)) $((1320 + 360)) "$previous")
  previous=$(answer "Pertanyaan2" $((720 + 600)) $((1320 + 360)) "$previous")
  previous=$(answer "Pertanyaan3" $((840 + 2520)) $((1320 + 360)) "$previous")   # Tidak
  previous=$(answer "Pertanyaan4" $((1080 + 600)) $((1440 + 360)) "$previous")
  previous=$(answer "Pertanyaan5" $((1560 + 600)) $((1320 + 360)) "$previous")
  id=$(window "Hasil Diagnosa")
  picture "$id" kes2
  keys "$id" alt+c                                 # Cetak
  # The system's printer dialog, in the system's language: Enter prints.
  sleep 2
  xdotool key Return
  for _ in $(seq 300); do
    compgen -G "$pdf_dir/*.pdf" >/dev/null && break
    sleep 0.2
  done
  compgen -G "$pdf_dir/*.pdf" >/dev/null || { echo "drive: nothing was printed" >&2; return 1; }
  keys "$id" alt+k                                 # Kembali
  quit
}

# Keluar on the welcome screen; the program ends.
quit() {
  local id
  id=$(window "Selamat Datang")
  click "$id" $((7920 + 607)) $((5760 + 307))
  gone "$id"
  timeout 30 wineserver -w
}

# The program has just been started: its welcome screen comes up, and it ends.
start_and_quit() {
  quit
}
