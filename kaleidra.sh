#!/usr/bin/env bash
# kaleidra.sh play  : set up, build, make the data tree and start the game.
# kaleidra.sh test  : set up, build (also with sanitizers) and run every test.
# kaleidra.sh bench : frame timings of the benchmark scenarios.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
jobs=$(nproc)

build() { # dir, extra cmake flags...
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

with_display() {
  if [ -n "${DISPLAY:-}" ]; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
  fi
}

case "${1:-}" in
play)
  bash tools/setup.sh
  build build
  if [ -z "${DISPLAY:-}" ]; then
    echo "Kaleidra a besoin d'un écran : lancez-le dans une session graphique (DISPLAY n'est pas défini)."
    exit 1
  fi
  cd build/game/bin
  exec ./kaleidra
  ;;
test)
  bash tools/setup.sh
  build build
  build build-sanitize -DKALEIDRA_SANITIZE=ON -DKALEIDRA_DATA=OFF \
    -DKALEIDRA_TREE="$here/build/game"
  CC=clang CXX=clang++ build build-fuzz -DKALEIDRA_FUZZ=ON -DKALEIDRA_DATA=OFF \
    -DKALEIDRA_TREE="$here/build/game"
  export ALSOFT_DRIVERS=null
  # The X and GL libraries keep a few allocations per window until exit.
  export ASAN_OPTIONS=detect_leaks=0
  status=0
  for dir in build build-sanitize; do
    echo "== tests in $dir"
    # A window that the X server never reports as mapped hangs its test until the
    # timeout: such a test gets one more try.
    with_display ctest --test-dir "$dir" --output-on-failure -j "$jobs" \
      --repeat until-pass:2 || status=1
  done
  # Each reader takes arbitrary input for a while: no crash, no sanitizer report.
  for target in anim map dialogue savings skinanim skinbank; do
    echo "== fuzzing the $target reader"
    corpus=$(mktemp -d)
    find data -name '*.txt' -size -8k -exec cp {} "$corpus/" \; 2>/dev/null || true
    if ASAN_OPTIONS=detect_leaks=0 with_display "build-fuzz/tests/fuzz/$target-fuzz" \
      -max_total_time="${KALEIDRA_FUZZ_SECONDS:-30}" -close_fd_mask=1 "$corpus" \
      >"build-fuzz/$target-fuzz.log" 2>&1; then
      tail -n 1 "build-fuzz/$target-fuzz.log"
    else
      tail -n 40 "build-fuzz/$target-fuzz.log"
      status=1
    fi
    rm -rf "$corpus"
  done
  exit $status
  ;;
bench)
  bash tools/setup.sh
  build build
  export ALSOFT_DRIVERS=null
  # Figures in ms, median / p99, read against the empty frame of the same
  # run (docs/performance.md).
  for scenario in tests/bench/*.scn; do
    echo "== $(basename "$scenario" .scn)"
    with_display build/tests/kaleidra-scenario --tree build/game --out build/screenshots \
      --timing "$scenario" | grep -E '^timing|passed' | sed 's/^timing //'
  done
  ;;
*)
  echo "usage: ./kaleidra.sh play | test | bench" >&2
  exit 2
  ;;
esac
