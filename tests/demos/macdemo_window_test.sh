#!/bin/sh
# macdemo in a real window, under a virtual X server, driven through the X server: the look's
# palette is in force, "V.O.K" is the active window, "Ok" shows its press, Tab and typing reach
# the input line, a quick click on "Cancel" closes the window, and a quick click on "Quit" ends
# the program with status 0.
#
#   macdemo_window_test.sh PROGRAM
#
# Exits with 77 (skipped) when a tool it needs is missing.
set -u

support=$(cd "${0%/*}/../support" && pwd)
. "$support/window.sh"

# The look reprograms the desktop cyan (palette entry 3) and the stripes' dark grey (entry 8).
desktop='#008282'
stripe='#6D6D55'
black='#000000'
white='#FFFFFF'
light_green='#55FF55'

inside() {
  program=$1
  # Run from a folder of its own: the fonts must be found beside the program.
  cd "$(mktemp -d)" || fail "no folder to run in"
  start

  # "V.O.K" (50, 30, 370, 160) on top: its bar shows the stripes; "Window" (120, 40, 440, 170)
  # behind it shows none.
  expect_pixel 500 400 "$desktop"
  expect_pixel 364 34 "$stripe"
  expect_pixel 434 44 "$white"
  echo "ok: the look's palette, \"V.O.K\" on top"

  # "Ok" (70, 120, 150, 140) is black while held and white again once released; nothing else
  # changes.
  press 110 130
  expect_pixel 76 126 "$black"
  release
  expect_pixel 76 126 "$white"
  expect_pixel 364 34 "$stripe"
  echo "ok: \"Ok\" shows its press and changes nothing"

  # Three Tabs reach the input line (120, 70, 310, 90), which selects its text; typing replaces it.
  key Tab Tab Tab
  expect_pixel 126 73 "$light_green"
  xdo type --delay 50 Hi
  expect_pixel 126 73 "$white"
  expect_pixel 200 80 "$white"
  echo "ok: Tab and typing reach the input line"

  # A click as quick as a person's on "Cancel" (170, 120, 250, 140) closes "V.O.K"; "Window"
  # comes up active.
  click 210 130
  expect_pixel 434 44 "$stripe"
  expect_pixel 364 34 "$desktop"
  echo "ok: \"Cancel\" closed \"V.O.K\""

  # "Quit" of "Window", 70 right of and 10 below the place of "V.O.K"'s, ends the program.
  click 380 140
  expect_exit "a click on \"Quit\""
}

case "${1:-}" in
  --inside) shift; inside "$@" ;;
  *) under_x "$@" ;;
esac
