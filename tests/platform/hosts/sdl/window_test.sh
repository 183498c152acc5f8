#!/bin/sh
# The SDL host in a real window, under a virtual X server.
#
#   window_test.sh PROGRAM [CLOSE_REQUEST]
#     PROGRAM paints its desktop in colour 3, shows the pointer and ends on Alt+X. Its window must
#     show that colour, letterbox it when resized, draw the pointer where the mouse is and end
#     with status 0 on Alt+X; and, when the CLOSE_REQUEST helper is given, hide at once and end
#     with status 0 when asked to close.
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
  xdotool windowsize "$window" 1000 700
  sleep 0.3
  geometry
  [ "$WIDTH" -eq 1000 ] && [ "$HEIGHT" -eq 700 ] || fail "window not resized: ${WIDTH}x$HEIGHT"
  expect_pixel 179 109 "$black"
  expect_pixel 180 110 "$desktop"
  expect_pixel 819 589 "$desktop"
  expect_pixel 820 590 "$black"
  echo "ok: letterboxed in the resized window"

  # The machine draws its arrow, black tip and white inside, where the mouse points; from the bar
  # the pointer goes to the nearest screen pixel.
  xdotool mousemove --window "$window" 280 210
  expect_pixel 280 210 "$black"
  expect_pixel 281 213 "$white"
  xdotool mousemove --window "$window" 10 10
  expect_pixel 180 110 "$black"
  expect_pixel 181 113 "$white"
  expect_pixel 281 213 "$desktop"
  echo "ok: the pointer follows the mouse"

  # The program ends before xdotool sends the last key release, which then fails.
  xdotool key --window "$window" alt+x 2>/dev/null
  expect_exit "Alt+X"

  [ -n "$close_request" ] || { echo "skipped: no close-request helper"; return; }
  start
  "$close_request" "$window" || fail "close request not sent"
  sleep 0.2
  if xdotool search --onlyvisible --name "^$(basename "$program")\$" >/dev/null 2>&1; then
    fail "window still shown after the close request"
  fi
  expect_exit "the close request"
}

case "${1:-}" in
  --no-display) no_display "$2" ;;
  --inside) shift; inside "$@" ;;
  *)
    need xvfb-run xdotool xwd convert
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$@"
    ;;
esac
