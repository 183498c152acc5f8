#!/usr/bin/env bash
# A soak of input storms: 1,000,000 events for each demo, then the peak memory of calm storms of
# 100,000 and 1,000,000 events. Times each.
#
#   bench/storm/soak.sh [BUILD [SEED]]
#
# BUILD is a build folder (build by default; build-sanitize runs under the sanitizers, where the
# memory figures are ASan's and are left out). SEED is taken from the clock when absent; it is
# printed, and a failure saves its script and prints how to run it again.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
seed=${2:-$(date +%s)}
echo "seed $seed"
for demo in windemo:win95 macdemo:mac; do
  name=${demo%%:*} look=${demo##*:}
  program=$build/demos/$name/$name-headless
  work=$(mktemp -d)
  /usr/bin/time -f "  %e s" python3 tests/storm/storm.py run "$program" --look "$look" \
    --events 1000000 --seed "$seed" --work "$work"
  if ! grep -q 'BEVEL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    /usr/bin/time -f "  %e s" python3 tests/storm/storm.py memory "$program" --look "$look" \
      --events 100000 --seed "$seed" --work "$work"
  fi
  rm -rf "$work"
done
