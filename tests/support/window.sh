# Shared by the real-window tests, which source it after setting `support` to this folder: runs a
# program under a virtual X server, drives it with input through the X server (XTEST, as a person's
# mouse and keyboard), waits for what it shows and reads its screen back. Nothing is left running:
# whatever the test started is ended when the test ends, passed or failed.

# Under the leak checker, a system library's buffer that lives until exit is no leak of ours.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$support/lsan.supp:print_suppressions=0"
export LSAN_OPTIONS

# How long to wait for any one visible effect; a loaded machine may take seconds.
patience=${WINDOW_TEST_PATIENCE:-20}

skip() { echo "skipped: $*"; exit 77; }
fail() {
  echo "FAIL: $*"
  [ -n "${errors:-}" ] && [ -s "$errors" ] && { echo "its standard error:"; cat "$errors"; }
  exit 1
}
need() { for tool; do command -v "$tool" >/dev/null 2>&1 || skip "$tool not found"; done; }

started=""
end_started() {
  for p in $started; do kill "$p" 2>/dev/null; done
  [ -n "${errors:-}" ] && rm -f "$errors"
}
trap end_started EXIT
trap 'exit 1' INT TERM

# Runs the rest of the test ("$0" --inside ARGS) under a virtual X server of its own. The server
# picks a free display number itself and tells it: tests that run side by side and pick one
# before starting a server can pick the same, and talk to each other's programs.
under_x() {
  need Xvfb xdotool xwd xwininfo convert
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  server=$!
  started="$started $server"
  wait_for "the virtual X server" test -s "$number"
  DISPLAY=:$(cat "$number")
  export DISPLAY
  rm -f "$number"
  "$0" --inside "$@"
  exit $?
}
# The window manager is started again should it end before it is up, as it now and then does on
# a server starved of time.
start_window_manager() {
  need openbox xprop
  for _ in 1 2 3; do
    openbox --sm-disable --config-file "$support/openbox.xml" >/dev/null 2>&1 &
    manager=$!
    started="$started $manager"
    within "$patience" up_or_ended && has_window_manager && return 0
    kill "$manager" 2>/dev/null
  done
  fail "the window manager did not start"
}
up_or_ended() { has_window_manager || ! kill -0 "$manager" 2>/dev/null; }
has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# wait_for WHAT COMMAND...: runs COMMAND until it succeeds.
wait_for() {
  what=$1
  shift
  within "$patience" "$@" || fail "$what: not within $patience s"
}
# within SECONDS COMMAND...: runs COMMAND until it succeeds, or fails once SECONDS have passed.
within() {
  deadline=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# xdotool, again when it could not connect: a virtual server starved of time by a loaded machine
# now and then refuses a connection, which a person's desktop never does.
xdo() {
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    out=$(xdotool "$@" 2>&1) && { [ -z "$out" ] || printf '%s\n' "$out"; return 0; }
    case $out in *"Can't open display"*) sleep 0.1 ;; *) printf '%s\n' "$out" >&2; return 1 ;; esac
  done
  return 1
}

# Starts $program with the given arguments and waits for its window, found by the process id:
# sets pid, window and the window's X, Y, WIDTH, HEIGHT; its standard error goes to $errors. A
# start that could not reach the server, for the reason above, is tried again a little later each
# time, for a starved server can go on refusing for a second or more.
start() {
  for pause in 0 0.5 1 2 4; do
    sleep "$pause"
    [ -n "${errors:-}" ] && rm -f "$errors"
    errors=$(mktemp)
    "$program" "$@" 2>"$errors" &
    pid=$!
    started="$started $pid"
    wait_for "a window of $(basename "$program")" find_window
    [ -n "$window" ] && break
  done
  [ -n "$window" ] || fail "$(basename "$program") could not reach the X server five times"
  # The keyboard's input goes to the window, as a click on it would make it.
  xdo windowfocus --sync "$window" || true
  geometry
}
find_window() {
  window=""
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    grep -q "cannot open a window" "$errors" && return 0
    fail "$(basename "$program") ended with status $status before its window appeared"
  fi
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$window" ]
}
# The window's place on the screen and its size; xwininfo, as a window manager's frame moves the
# window inside it.
geometry() {
  info=$(xwininfo -id "$window" 2>/dev/null) || return 1
  X=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
  WIDTH=$(echo "$info" | sed -n 's/.*Width: *//p')
  HEIGHT=$(echo "$info" | sed -n 's/.*Height: *//p')
}

# The colour of root-window pixel (x, y) as #RRGGBB.
pixel() {
  xwd -root -silent | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- |
    sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p'
}

# "x,y" of the first pixel of the program's screen (640 x 480 at the window's corner), row by row,
# in the colour $1.
first_pixel_in() {
  xwd -root -silent | convert xwd:- -crop "640x480+$X+$Y" -depth 8 txt:- |
    grep -m 1 -i "$1" | sed -n 's/^\([0-9]*,[0-9]*\):.*/\1/p'
}

# Succeeds once a PrintScreen of the program has been saved in the current folder, and its
# standard error has said so: sets shot to the file's name.
found_screenshot() {
  shot=$(ls "$(basename "$program")"-????????-??????.png 2>/dev/null | head -n 1) &&
    [ -n "$shot" ] && grep -q "screenshot saved as $shot" "$errors"
}

# Waits for window pixel (x, y) to become the colour $3.
expect_pixel() {
  deadline=$(($(date +%s) + patience))
  while seen=$(pixel $((X + $1)) $((Y + $2))) && [ "$seen" != "$3" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "window pixel ($1, $2) is $seen, not $3"
    sleep 0.05
  done
}

# Waits for the program to end; it must end with status 0 and have said nothing on standard error.
expect_exit() {
  wait_for "the program to end after $1" not_running
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "status $status after $1"
  [ -s "$errors" ] && fail "it wrote on standard error after $1"
  rm -f "$errors"
  errors=""
  echo "ok: ended with status 0 and nothing on standard error after $1"
}
not_running() { ! kill -0 "$pid" 2>/dev/null; }

# Mouse and keys through the X server, at window pixel (x, y).
move() { xdo mousemove $((X + $1)) $((Y + $2)); }
press() { move "$1" "$2" && xdo mousedown 1; }
release() { xdo mouseup 1; }
click() { move "$1" "$2" && xdo click 1; }
key() { xdo key "$@"; }
# The program may end before xdotool sends the last key release, which then fails.
last_key() { xdo key "$@" 2>/dev/null || true; }
