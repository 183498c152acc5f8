#!/bin/sh
# windemo in a real window, under a virtual X server, driven through the X server as a person
# drives it: its dialogs appear with the fonts found beside the program; PrintScreen saves the
# screen the headless host's `shot` saves; clicks as short as 5 ms toggle a check box; "Exec" opens
# the modal dialog and "Accpet" closes it; Tab and typing reach the input line, and its text goes
# to the desktop's clipboard and back; Alt+Enter never reaches the program; a window smaller than
# the screen shows all of it scaled down; and Alt+X ends the program with status 0.
#
#   windemo_window_test.sh [--wm] PROGRAM HEADLESS
#
# HEADLESS is windemo-headless. With --wm a window manager runs, and Alt+Enter and --fullscreen
# must fill the desktop. Exits with 77 (skipped) when a tool it needs is missing.
set -u

support=$(cd "${0%/*}/../support" && pwd)
. "$support/window.sh"

blue='#0000AA'
dark_grey='#555555'
white='#FFFFFF'
black='#000000'
grey='#AAAAAA'

inside() {
  wm=false
  [ "$1" = --wm ] && { wm=true; shift; }
  program=$1
  headless=$2
  need xclip
  $wm && start_window_manager
  # Run from a folder of its own: the fonts must be found beside the program.
  cd "$(mktemp -d)" || fail "no folder to run in"
  start

  # "Demo Window" (80, 80, 380, 280) on top, "VOK" behind it, both in the loaded fonts.
  expect_pixel 100 95 "$blue"
  expect_pixel 60 60 "$dark_grey"
  echo "ok: three dialogs, \"Demo Window\" on top"

  screenshot
  fullscreen
  quick_clicks
  exec_and_accept
  input_line_and_clipboard
  smaller_window

  last_key alt+x
  expect_exit "Alt+X"

  if $wm; then
    start --fullscreen
    wait_for "--fullscreen to fill the desktop" sized 1024 768
    expect_pixel $((192 + 100)) $((144 + 95)) "$blue"
    last_key alt+x
    expect_exit "Alt+X in full screen"
    echo "ok: --fullscreen starts on the whole desktop"
  fi
}

# PrintScreen writes the bytes the headless host's `shot` writes of the same screen, says so on
# standard error, and is not a key of the program's.
screenshot() {
  key Print
  wait_for "the screenshot" found_screenshot
  # In a folder of its own: the tests run side by side.
  there=$(mktemp -d)
  printf 'wait 300\nshot headless.png\nkey alt+x\nexpect ended\n' |
    (cd "$there" && "$headless") >/dev/null || fail "the headless run failed"
  cmp -s "$shot" "$there/headless.png" || fail "the screenshot differs from the headless shot"
  grep -q "screenshot saved as $shot" "$errors" || fail "where the screenshot went was not said"
  : >"$errors"
  rm -rf "$there"
  echo "ok: PrintScreen saved $shot, the headless shot byte for byte"
}

# Alt+Enter fills the desktop and back with a window manager, and never reaches the program: as
# Enter it would press the focused "Ok", which ends windemo.
fullscreen() {
  key alt+Return
  if $wm; then
    wait_for "Alt+Enter to fill the desktop" sized 1024 768
    expect_pixel $((192 + 100)) $((144 + 95)) "$blue"
    key alt+Return
    wait_for "Alt+Enter to give back the window" sized 640 480
    echo "ok: Alt+Enter switched to the whole desktop and back"
  else
    wait_for "a word that full screen needs a window manager" \
      grep -q "full screen needs a window manager" "$errors"
    : >"$errors"
  fi
  key Tab  # "Ok" to "Cancel": the program is still there, and took Alt+Enter for nothing
  expect_pixel 299 149 "$black"
  expect_pixel 299 119 "$grey"
  kill -0 "$pid" 2>/dev/null || fail "Alt+Enter reached the program"
  echo "ok: Alt+Enter did not reach the program"
}

# The mark of "Choose Me" at (132, 132) is crossed where (136, 137) is black. Each press on its
# caption, however short, toggles it (the pointer stays off the mark, which it would hide).
quick_clicks() {
  mark=$grey  # "Choose Me" starts unmarked
  expect_pixel 136 137 "$mark"
  for ms in 5 10 15 30; do
    move 170 136
    xdo mousedown 1
    sleep "0.0$(printf '%02d' "$ms")"
    xdo mouseup 1
    if [ "$mark" = "$black" ]; then mark=$grey; else mark=$black; fi
    expect_pixel 136 137 "$mark"
  done
  echo "ok: presses of 5, 10, 15 and 30 ms each toggled the check box"
}

# "Exec" (300, 180, 360, 200) opens the "Executed Dialog" at a random place. Its title bar is then
# the only blue on the screen, and the first blue pixel, row by row, is 6 pixels right of and
# below its corner. "Accpet" lies 30 .. 90 right of and 40 .. 60 below that corner.
exec_and_accept() {
  click 330 190
  wait_for "the modal dialog after \"Exec\"" modal_open
  cx=$((${corner%,*} - 6))
  cy=$((${corner#*,} - 6))
  [ "$cx" -ge 0 ] && [ "$cx" -le 199 ] && [ "$cy" -ge 0 ] && [ "$cy" -le 149 ] ||
    fail "modal dialog at ($cx, $cy)"
  expect_pixel $((cx + 1)) $((cy + 1)) "$white"
  # Drawn to its last control: the black ring of the focused "Accpet".
  expect_pixel $((cx + 30)) $((cy + 45)) "$black"
  echo "ok: \"Exec\" opened the modal dialog at ($cx, $cy)"

  # The pointer stays on "Accpet": moved off at once, it could be elsewhere by the time a timer
  # tick takes the press's place, as a person's could. It may hide the title bar's start, so the
  # title bar's blue is looked for at its other end.
  click $((cx + 60)) $((cy + 50))
  expect_pixel 350 90 "$blue"
  move 600 450  # off what the next checks read
  echo "ok: \"Accpet\" closed it and \"Demo Window\" is active again"
}
modal_open() { corner=$(first_blue) && [ -n "$corner" ] && [ "$corner" != "86,86" ]; }

# From "Exec", two Tabs reach the input line (100, 200, 250, 220), which selects its text; typing
# replaces it. Copied, the text is the desktop's; copied on the desktop, it is pasted.
input_line_and_clipboard() {
  key Tab Tab
  expect_pixel 200 203 "$blue"
  xdo type --delay 50 Hi
  expect_pixel 200 203 "$white"
  echo "ok: Tab and typing reach the input line"

  key Home shift+End ctrl+c
  wait_for "the desktop's clipboard to hold \"Hi\"" clipboard_is Hi
  # A program asks the clipboard's owner for its text and gives up after a second; on a starved
  # machine that can be before xclip answers, so the paste is tried up to five times, each with a
  # text of its own: the host pastes only a desktop text it has not seen before.
  for try in 1 2 3 4 5; do
    text="Bevel$try"
    printf '%s' "$text" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
    owner=$!
    started="$started $owner"
    wait_for "xclip to own the clipboard" clipboard_is "$text"
    key ctrl+v Home shift+End ctrl+c
    within 5 clipboard_is_program_copy && clipboard_is "$text" && break
    [ "$try" -lt 5 ] || fail "the desktop's clipboard does not hold \"$text\" again"
  done
  echo "ok: the input line's text went to the desktop's clipboard and came back"
}
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
# Once the program has copied, xclip no longer owns the clipboard and has ended.
clipboard_is_program_copy() { ! kill -0 "$owner" 2>/dev/null; }

# 400 x 300 shows the whole screen at five eighths: "Demo Window"'s title bar at (62, 59).
smaller_window() {
  xdo windowsize "$window" 400 300
  wait_for "the window to take 400 x 300" sized 400 300
  expect_pixel 64 60 "$blue"
  expect_pixel 38 38 "$dark_grey"
  xdo windowsize "$window" 640 480
  wait_for "the window to take 640 x 480 again" sized 640 480
  echo "ok: a smaller window shows the whole screen scaled down"
}

sized() { geometry && [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ]; }

# The first pixel of the active title bar's blue.
first_blue() { first_pixel_in "$blue"; }

case "${1:-}" in
  --inside) shift; inside "$@" ;;
  *) under_x "$@" ;;
esac
