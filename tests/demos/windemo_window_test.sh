#!/bin/sh
# windemo in a real window, under a virtual X server: its dialogs appear, "Exec" opens the modal
# dialog and "Accpet" closes it, Tab and typing reach the input line, and Alt+X ends the program
# with status 0.
#
#   windemo_window_test.sh PROGRAM
#
# PROGRAM reads its fonts from the current folder, so the test runs where it lies. Exits with 77
# (skipped) when a tool it needs is missing.
set -u

support=$(cd "${0%/*}/../support" && pwd)
. "$support/window.sh"

blue='#0000AA'
dark_grey='#555555'
white='#FFFFFF'

inside() {
  program=$1
  cd "$(dirname "$program")" || fail "cannot enter the program's folder"
  start

  # "Demo Window" (80, 80, 380, 280) on top, "VOK" behind it.
  expect_pixel 100 95 "$blue"
  expect_pixel 60 60 "$dark_grey"
  echo "ok: three dialogs, \"Demo Window\" on top"

  # "Exec" (300, 180, 360, 200) opens the "Executed Dialog" at a random place. Its title bar is
  # then the only blue on the screen, and the first blue pixel, row by row, is 6 pixels right of
  # and below its corner. "Accpet" lies 30 .. 90 right of and 40 .. 60 below that corner.
  click 330 190
  tries=50
  while corner=$(first_blue) && [ "$corner" = "86,86" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "no modal dialog after \"Exec\""
    sleep 0.1
  done
  [ -n "$corner" ] || fail "no blue title bar after \"Exec\""
  cx=$((${corner%,*} - 6))
  cy=$((${corner#*,} - 6))
  [ "$cx" -ge 0 ] && [ "$cx" -le 199 ] && [ "$cy" -ge 0 ] && [ "$cy" -le 149 ] ||
    fail "modal dialog at ($cx, $cy)"
  expect_pixel $((cx + 1)) $((cy + 1)) "$white"
  echo "ok: \"Exec\" opened the modal dialog at ($cx, $cy)"

  click $((cx + 60)) $((cy + 50))
  tries=50
  while [ "$(first_blue)" != "86,86" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "\"Demo Window\" not active after \"Accpet\": $(first_blue)"
    sleep 0.1
  done
  echo "ok: \"Accpet\" closed it and \"Demo Window\" is active again"

  # From "Exec", two Tabs reach the input line (100, 200, 250, 220), which selects its text;
  # typing replaces it.
  for _ in 1 2; do xdotool key --window "$window" Tab; sleep 0.1; done
  expect_pixel 200 203 "$blue"
  xdotool type --window "$window" --delay 100 Hi
  expect_pixel 200 203 "$white"
  echo "ok: Tab and typing reach the input line"

  # The program ends before xdotool sends the last key release, which then fails.
  xdotool key --window "$window" alt+x 2>/dev/null
  expect_exit "Alt+X"
}

# "x,y" of the first pixel of the program's screen, row by row, in the active title bar's blue.
first_blue() {
  xwd -root -silent | convert xwd:- -crop "640x480+$X+$Y" -depth 8 txt:- |
    grep -m 1 -i "$blue" | sed -n 's/^\([0-9]*,[0-9]*\):.*/\1/p'
}

case "${1:-}" in
  --inside) shift; inside "$@" ;;
  *)
    need xvfb-run xdotool xwd convert
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$@"
    ;;
esac
