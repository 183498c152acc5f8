# The Debian packages Bevel needs, and a function that installs the missing ones.
# Sourced by scripts/run, scripts/test and .ci/run.

BUILD_PACKAGES=(g++ make cmake pkg-config libsdl2-dev libpng-dev libfreetype-dev)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev xvfb xdotool x11-apps x11-utils imagemagick
  xclip openbox time xfonts-75dpi xfonts-100dpi)
# The web build and its test in a headless browser.
WEB_PACKAGES=(emscripten chromium)
# clang's runtime package carries libFuzzer.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

ensure_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: make sure these are installed: $*" >&2
    return 0
  fi
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}" >&2
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  elif command -v sudo >/dev/null; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing packages: ${missing[*]}; as root run: apt-get install ${missing[*]}" >&2
    return 1
  fi
}
