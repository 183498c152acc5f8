# Shared by the real-window tests, which source it after setting `support` to this folder: runs a
# program under a virtual X server and reads its screen back.

# Under the leak checker, a system library's buffer that lives until exit is no leak of ours.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$support/lsan.supp:print_suppressions=0"
export LSAN_OPTIONS

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
need() { for tool; do command -v "$tool" >/dev/null 2>&1 || skip "$tool not found"; done; }

# Starts $program and waits for its window: sets pid, window and the window's X, Y, WIDTH,
# HEIGHT.
start() {
  "$program" &
  pid=$!
  window=$(timeout 10 xdotool search --sync --name "^$(basename "$program")\$" | head -n 1)
  [ -n "$window" ] || fail "no window appeared"
  geometry
}

geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# The colour of root-window pixel (x, y) as #RRGGBB.
pixel() {
  xwd -root -silent | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- |
    sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p'
}

# Waits up to 5 s for window pixel (x, y) to become the colour $3.
expect_pixel() {
  tries=50
  while [ "$(pixel $((X + $1)) $((Y + $2)))" != "$3" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "window pixel ($1, $2) is $(pixel $((X + $1)) $((Y + $2))), not $3"
    sleep 0.1
  done
}

# Waits up to 5 s for the program to end; it must end with status 0.
expect_exit() {
  tries=50
  while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
      kill "$pid"
      fail "still running 5 s after $1"
    fi
    sleep 0.1
  done
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "status $status after $1"
  echo "ok: ended with status 0 after $1"
}

# Presses the left button at screen pixel (x, y) and holds it long enough for timer ticks to see
# the press; `release` lets it go, and `click` does both.
press() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.2
}
release() {
  xdotool mouseup 1
  sleep 0.15
}
click() {
  press "$1" "$2"
  release
}
