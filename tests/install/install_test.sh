#!/bin/sh
# Installs this build into a scratch prefix and builds programs on the installed package as an
# outside project does: with find_package(Bevel) and bevel_program, and with pkg-config flags.
# The installed demos run from another folder and find the package's fonts. Then a project beside
# the checkout adds it with add_subdirectory and builds the README's programs. Each headless
# program runs on a script; the window programs, without a display, must say so.
#
# install_test.sh CMAKE BUILD_DIR SOURCE_DIR CXX "CXXFLAGS" LIBDIR DATADIR SDL(ON|OFF)
set -eu

cmake=$1 build=$2 here=$3 cxx=$4 flags=$5 libdir=$6 datadir=$7 sdl=$8
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
  echo "FAIL: $*"
  exit 1
}

# Runs a command quietly, showing its output only when it fails.
quietly() {
  "$@" >"$work/log" 2>&1 || { cat "$work/log"; fail "$*"; }
}

# run_script DIR PROGRAM SCRIPT: the program reads its fonts from its own folder.
run_script() {
  (cd "$1" && "./$2" <"$3") >"$work/run" 2>&1 || { cat "$work/run"; fail "$2 on $3"; }
  grep -q ' 0 failed$' "$work/run" || { cat "$work/run"; fail "$2 printed no summary"; }
}

# no_display PROGRAM: a window program started without a display exits 1 and says why.
no_display() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$1" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$1 without a display exited $status"
  grep -q 'cannot open a window' "$work/err" || { cat "$work/err"; fail "$1 did not say why"; }
}

quietly "$cmake" --install "$build" --prefix "$prefix"
for file in "$libdir/cmake/Bevel/BevelConfig.cmake" "$libdir/libbevel_win95.a" \
  "$libdir/libbevel_mac.a" "$datadir/bevel/fonts/win95.pgx" "$datadir/bevel/fonts/Mac.pgx" \
  include/bevel/toolkit/core/Application.h include/bevel/platform/pc/Machine.h bin/pgx \
  bin/windemo-headless bin/macdemo-headless; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
quietly "$prefix/bin/pgx" metrics "$prefix/$datadir/bevel/fonts/win95.pgx"

# The installed demos, started from a folder without fonts, find the package's: their start
# screens are the committed pictures, drawn in the loaded fonts, and nothing is said about fonts.
# The prefix is not the one this build was configured for, so only the path from the programs'
# own folder leads there.
for demo in windemo macdemo; do
  mkdir "$work/$demo"
  (cd "$work/$demo" && "$prefix/bin/$demo-headless" "$root/tests/sessions/$demo-start.script") \
    >"$work/run" 2>&1 || { cat "$work/run"; fail "the installed $demo-headless"; }
  { grep -q ' 0 failed$' "$work/run" && [ "$(wc -l <"$work/run")" -eq 1 ]; } ||
    { cat "$work/run"; fail "$demo-headless printed more than its summary"; }
  [ "$sdl" = OFF ] || no_display "$prefix/bin/$demo"
done
cmp "$work/windemo/windemo.png" "$root/docs/windemo.png" || fail "installed windemo's screen"
cmp "$work/macdemo/macdemo-start.png" "$root/docs/macdemo.png" || fail "installed macdemo's screen"

# With find_package(Bevel) and bevel_program, from this prefix and no other.
quietly "$cmake" -S "$here/outside" -B "$work/outside" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
grep -qx "Bevel_DIR:PATH=$prefix/$libdir/cmake/Bevel" "$work/outside/CMakeCache.txt" ||
  fail "find_package(Bevel) found another package"
quietly "$cmake" --build "$work/outside" -j4
run_script "$work/outside" outside-headless "$here/outside/outside.script"
[ "$sdl" = OFF ] || no_display "$work/outside/outside"

# With pkg-config: the same program in the Win95 look, and the smallest one in the Mac look.
PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
export PKG_CONFIG_PATH
mkdir "$work/pc"
cp "$(pkg-config --variable=fontdir bevel-win95)"/*.pgx "$work/pc/"
# link_with PROGRAM SOURCE PACKAGE...; the flags are words, so they stay unquoted.
link_with() {
  out=$1 source=$2
  shift 2
  # shellcheck disable=SC2046,SC2086
  quietly "$cxx" -std=c++20 $flags "$source" $(pkg-config --cflags --libs "$@") -o "$work/pc/$out"
}
link_with outside-headless "$here/outside/Outside.cpp" bevel-win95 bevel-headless
run_script "$work/pc" outside-headless "$here/outside/outside.script"
link_with smallest-headless "$here/Smallest.cpp" bevel-mac bevel-headless
echo 'expect ended' >"$work/ended.script"
run_script "$work/pc" smallest-headless "$work/ended.script"
if [ "$sdl" != OFF ]; then
  link_with smallest "$here/Smallest.cpp" bevel-mac bevel-sdl
  no_display "$work/pc/smallest"
fi

# Beside the checkout, with add_subdirectory, in a project that sets no C++ standard: the README's
# programs, each C++ block that starts with its file's name ("// main.cpp: ..."). Neither
# GoogleTest nor Google Benchmark may be looked for.
sub=$work/subproject
mkdir "$sub"
cp "$here/subproject/CMakeLists.txt" "$sub/"
ln -s "$root" "$sub/bevel"
awk -v dir="$sub" '
  /^```cpp$/ { block = 1; file = ""; next }
  /^```$/ { if (file != "") close(file); block = 0; file = ""; next }
  block && file == "" && match($0, /^\/\/ [A-Za-z0-9_]+\.(cpp|h):/) {
    file = dir "/" substr($0, 4, RLENGTH - 4)
  }
  file != "" { print > file }
  { block = block && file != "" }
' "$root/README.md"
for file in main.cpp Swatch.h palette.cpp; do
  [ -f "$sub/$file" ] || fail "the README has no $file"
done
quietly "$cmake" -S "$sub" -B "$work/sub" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DBEVEL_SDL="$sdl" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
quietly "$cmake" --build "$work/sub" -j8
run_script "$work/sub" myprog-headless "$here/outside/outside.script"
run_script "$work/sub" palette-headless "$here/subproject/palette.script"
[ "$sdl" = OFF ] || no_display "$work/sub/palette"
echo "installed the package; programs built on it and beside the checkout ran"
