# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The user of the real program under Wine, on an X display without a window
# manager, where Wine gives each window an X window named by its title: the
# client area alone for an ordinary window, with the frame Wine draws around
# it for a tool window. A click at a control's place in the design (twips,
# 15 to a pixel, from the client area's corner) lands on it. Sourced by
# packages.sh, which sets `shots` (a folder for pictures, or empty).

# The X window of the window titled exactly TITLE, other than EXCEPT, once
# it is shown and painted; fails after half a minute.
window() {
  local title=$1 except=${2:-} id
  for _ in $(seq 150); do
    for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
      if [ "$id" != "$except" ]; then
        sleep 0.5
        echo "$id"
        return 0
      fi
    done
    sleep 0.2
  done
  echo "drive: no window \"$title\" came up" >&2
  [ -z "${work:-}" ] || import -window root "$work/no-window.png" 2>/dev/null || true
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

# Sets `side` and `top`, in pixels, to where the client area of window ID,
# WIDTH x HEIGHT pixels, starts in it. A frame around it is as wide at the
# sides and the bottom, and has the title bar on top.
client_corner() {
  local id=$1 width=$2 height=$3 WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
  side=$(((WIDTH - width) / 2))
  top=$((HEIGHT - height - side))
}

# Clicks in window ID, whose client area is WIDTH x HEIGHT twips, at X, Y
# twips of that area.
click() {
  local id=$1 x=$(($4 / 15)) y=$(($5 / 15)) side top
  client_corner "$id" $(($2 / 15)) $(($3 / 15))
  xdotool mousemove --window "$id" $((side + x)) $((top + y)) click 1
}

# Keys to the window ID, which is given the focus first.
keys() {
  local id=$1; shift
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key --delay 50 "$@"
}

# A picture of the client area (WIDTH x HEIGHT twips) of window ID as
# NAME.png in the pictures folder, when asked for. A window is painted a
# second or two after it is shown.
picture() {
  [ -n "$shots" ] || return 0
  local id=$1 width=$(($2 / 15)) height=$(($3 / 15)) name=$4 side top
  mkdir -p "$shots"
  sleep 3
  client_corner "$id" "$width" "$height"
  import -window "$id" -crop "${width}x${height}+${side}+${top}" +repage "$shots/$name.png"
}

# Answers the question screen titled TITLE, of WIDTH x HEIGHT twips: Ya or
# Tidak with the mouse, on the option's round indicator at the answer
# frame's left and top plus the option's own (twips); then "&Diagnosa" with
# Alt+D. Echoes the window it answered.
answer() {
  local title=$1 width=$2 height=$3 x=$4 y=$5 id
  id=$(window "$title" "${6:-}")
  click "$id" "$width" "$height" $((x + 120)) $((y + 127))
  [ "$title" = "Pertanyaan Awal" ] && picture "$id" "$width" "$height" tanya
  keys "$id" alt+d
  echo "$id"
}

# Registration, the consultation Ya, Ya, Ya, Tidak, Ya, Ya (fever no, cough
# with a dry cough: Laringosil Ventrikularis), and a print of the result,
# waiting for the PDF in PDF_DIR; then back to the welcome screen and Keluar.
# Client areas, frames and options as the design places them.
consultation() {
  local pdf_dir=$1 id box previous
  id=$(window "Selamat Datang")
  picture "$id" 9465 6525 utama
  click "$id" 9465 6525 $((6360 + 607)) $((5760 + 307))    # Mulai
  box=$(window "Isi Nama")
  keys "$box" alt+y                                         # Ya
  box=$(window "Isi Nama" "$box")                           # the name box
  xdotool type --delay 50 "$name"
  keys "$box" Return
  previous=$(answer "Pertanyaan Awal" 6450 3960 $((1080 + 600)) $((1320 + 360)))
  previous=$(answer "Pertanyaan1" 6120 3690 $((840 + 600)) $((1320 + 360)) "$previous")
  previous=$(answer "Pertanyaan2" 6105 3690 $((720 + 600)) $((1320 + 360)) "$previous")
  previous=$(answer "Pertanyaan3" 6165 3705 $((840 + 2520)) $((1320 + 360)) "$previous")   # Tidak
  previous=$(answer "Pertanyaan4" 6300 3780 $((1080 + 600)) $((1440 + 360)) "$previous")
  answer "Pertanyaan5" 6675 3660 $((1560 + 600)) $((1320 + 360)) "$previous" >/dev/null
  id=$(window "Hasil Diagnosa")
  picture "$id" 6135 5670 kes2
  keys "$id" alt+c                                          # Cetak
  # The system's printer dialog, in the system's language: Enter prints.
  sleep 2
  xdotool key Return
  for _ in $(seq 300); do
    compgen -G "$pdf_dir/*.pdf" >/dev/null && break
    sleep 0.2
  done
  compgen -G "$pdf_dir/*.pdf" >/dev/null || { echo "drive: nothing was printed" >&2; return 1; }
  keys "$id" alt+k                                          # Kembali
  quit
}

# Keluar on the welcome screen; the program ends.
quit() {
  local id
  id=$(window "Selamat Datang")
  click "$id" 9465 6525 $((7920 + 607)) $((5760 + 307))
  gone "$id"
  timeout 30 wineserver -w
}
