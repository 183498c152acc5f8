#!/bin/sh
# A session recorded in the window replays headless to the same screen: windemo runs with
# --record under a virtual X server and is driven through the X server (typing into the input
# line, a window dragged, "Exec" and its modal dialog at a random place, a PrintScreen, "Accpet",
# Alt+X); windemo-headless then replays the recording, and the screen its `shot` line saves is the
# screenshot, byte for byte.
#
#   windemo_record_test.sh PROGRAM HEADLESS
#
# Exits with 77 (skipped) when a tool it needs is missing.
set -u

support=$(cd "${0%/*}/../support" && pwd)
. "$support/window.sh"

blue='#0000AA'
black='#000000'

inside() {
  program=$1
  headless=$2
  here=$(mktemp -d)
  cd "$here" || fail "no folder to run in"
  start --record session.script
  expect_pixel 100 95 "$blue"

  # Four Tabs from "Ok" reach the input line (100, 200, 250, 220), where typing replaces its text.
  key Tab Tab Tab Tab
  expect_pixel 200 203 "$blue"
  xdo type --delay 80 "Hi #1"
  expect_pixel 200 203 "#FFFFFF"

  # "Demo Window" (80, 80, 380, 280) dragged by its title bar: once the drag has begun, the
  # pointer jumps to the window's corner, which then follows it, to (200, 116).
  press 150 85
  wait_for "the drag to start" pointer_at 80 80
  for step in 1 2 3 4 5 6; do move $((80 + step * 20)) $((80 + step * 6)); done
  release
  expect_pixel 230 125 "$blue"

  # "Exec", now at (420, 216, 480, 236), opens the modal dialog at a random place.
  click 450 226
  wait_for "the modal dialog" modal_open
  key Print
  wait_for "the screenshot" found_screenshot
  cx=$((${corner%,*} - 6))
  cy=$((${corner#*,} - 6))
  expect_pixel $((cx + 30)) $((cy + 45)) "$black"
  # The title bar's other end, clear of the pointer on "Accpet".
  click $((cx + 60)) $((cy + 50))
  expect_pixel 470 126 "$blue"
  last_key alt+x
  wait_for "windemo to end" not_running
  wait "$pid" || fail "windemo ended with status $?"
  grep -q "^time [0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9][0-9]$" session.script ||
    fail "the recording does not begin with the time of day"
  echo "ok: recorded $(wc -l <session.script) lines, the screenshot $shot among them"

  replay=$(mktemp -d)
  (cd "$replay" && "$headless" "$here/session.script") >"$replay/report" 2>&1 ||
    fail "the replay failed: $(cat "$replay/report")"
  cmp -s "$here/$shot" "$replay/$shot" || fail "the replay's $shot differs from the screenshot"
  echo "ok: the replay's shot is the screenshot, byte for byte"
}

modal_open() { corner=$(first_blue) && [ -n "$corner" ] && [ "$corner" != "206,122" ]; }
pointer_at() {
  [ "$(xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1,\2/p')" = \
    "$((X + $1)),$((Y + $2))" ]
}

# The first pixel of the active title bar's blue.
first_blue() { first_pixel_in "$blue"; }

case "${1:-}" in
  --inside) shift; inside "$@" ;;
  *) under_x "$@" ;;
esac
