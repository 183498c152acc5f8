#!/bin/sh
# The SDL host in a real window, under a virtual X server.
#
#   window_test.sh PROGRAM [CLOSE_REQUEST]
#     PROGRAM paints its desktop in colour 3, shows the pointer and ends on Alt+X. Its window must
#     show that colour, letterbox it when resized, keep a sensible smallest size, draw the pointer
#     where the mouse is, and end with status 0 and nothing on standard error on Alt+X, 50 times
#     in a row; and, when the CLOSE_REQUEST helper is given, hide at once and end with status 0
#     when asked to close.
#   window_test.sh --no-display PROGRAM
#     Without a display PROGRAM prints one line on standard error and exits with status 1.
#
# Exits with 77 (skipped) when a tool it needs is missing.
set -u

support=$(cd "${0%/*}/../../../support" && pwd)
. "$support/window.sh"

desktop='#00AAAA'
black='#000000'
white='#FFFFFF'
quits=${QUITS:-50}

# Once asking for X by name, once leaving SDL to look for a display of any kind.
no_display() {
  err=$(mktemp)
  for driver in SDL_VIDEODRIVER=x11 -uSDL_VIDEODRIVER; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$driver" timeout 10 "$1" >/dev/null 2>"$err"
    status=$?
    lines=$(wc -l <"$err")
    message=$(cat "$err")
    [ "$status" -eq 1 ] || fail "status $status without a display ($driver), expected 1"
    [ "$lines" -eq 1 ] || fail "expected one line on standard error ($driver), got: $message"
    echo "ok ($driver): $message"
  done
  rm -f "$err"
}

inside() {
  program=$1
  close_request=${2:-}

  start
  expect_pixel 20 20 "$desktop"
  expect_pixel $((WIDTH - 1)) $((HEIGHT - 1)) "$desktop"
  echo "ok: the desktop colour fills the ${WIDTH}x$HEIGHT window"

  # Resized, the screen keeps scale 1 and sits centred between black bars.
  xdo windowsize "$window" 1000 700
  wait_for "the window to take 1000 x 700" sized 1000 700
  expect_pixel 179 109 "$black"
  expect_pixel 180 110 "$desktop"
  expect_pixel 819 589 "$desktop"
  expect_pixel 820 590 "$black"
  echo "ok: letterboxed in the resized window"

  # The machine draws its arrow, black tip and white inside, where the mouse points; from the bar
  # the pointer goes to the nearest screen pixel.
  move 280 210
  expect_pixel 280 210 "$black"
  expect_pixel 281 213 "$white"
  move 10 10
  expect_pixel 180 110 "$black"
  expect_pixel 181 113 "$white"
  expect_pixel 281 213 "$desktop"
  echo "ok: the pointer follows the mouse"

  # A window manager keeps the window at least half the screen each way; made smaller without
  # one, the window shows the whole screen scaled down, never a part of it.
  xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 320 by 240" ||
    fail "no smallest size of 320 x 240 asked of the window manager"
  xdo windowsize "$window" 100 100
  wait_for "the window to take 100 x 100" sized 100 100
  expect_pixel 50 5 "$black"
  expect_pixel 50 50 "$desktop"
  expect_pixel 50 94 "$black"
  echo "ok: a smallest size of 320 x 240 asked; below it the screen is scaled down"

  last_key alt+x
  expect_exit "Alt+X"

  # Quitting must never race the window's end: every quit ends with status 0 and says nothing.
  i=1
  while [ "$i" -le "$quits" ]; do
    start
    expect_pixel 20 20 "$desktop"
    last_key alt+x
    expect_exit "Alt+X ($i of $quits)" >/dev/null
    i=$((i + 1))
  done
  echo "ok: $quits quits in a row, each with status 0 and nothing on standard error"

  [ -n "$close_request" ] || { echo "skipped: no close-request helper"; return; }
  start
  "$close_request" "$window" || fail "close request not sent"
  expect_exit "the close request"
}

sized() { geometry && [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ]; }

case "${1:-}" in
  --no-display) no_display "$2" ;;
  --inside) shift; inside "$@" ;;
  *) under_x "$@" ;;
esac
