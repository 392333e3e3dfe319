#!/usr/bin/env bash
# kaleidra.sh play  : set up, build, make the data tree and start the game.
# kaleidra.sh test  : set up, build (also with sanitizers) and run every test.
# kaleidra.sh bench [--cores N] [SCENARIO...] : frame timings of the benchmark scenarios.
# kaleidra.sh fuzz  : every reader's fuzz target to a million runs.
# kaleidra.sh soak  : the long soak, random input on four pads, under sanitizers.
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
    # -noreset: a server that resets when its last client leaves can take the
    # next test's first connection in the middle of the reset.
    xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$@"
  fi
}

# With sanitizers, and the fuzz targets beside the tests (clang only).
build_sanitize() {
  CC=clang CXX=clang++ build build-sanitize -DKALEIDRA_SANITIZE=ON -DKALEIDRA_FUZZ=ON \
    -DKALEIDRA_DATA=OFF -DKALEIDRA_TREE="$here/build/game"
}

# Runs every fuzz target from the data tree's text files with the given limit,
# all at once: each is one process on one core, and a time limit run one
# after the other would add up to minutes of waiting.
run_fuzzers() {
  local status=0 target corpus
  local -a pids=()
  corpus=$(mktemp -d)
  find data -name '*.txt' -size -8k -exec cp {} "$corpus/" \; 2>/dev/null || true
  for target in $fuzz_targets; do
    mkdir -p "$corpus/$target"
    cp "$corpus"/*.txt "$corpus/$target/" 2>/dev/null || true
    # The readers make plain records, no picture: no display is needed.
    ASAN_OPTIONS=detect_leaks=0 "build-sanitize/tests/fuzz/$target-fuzz" "$@" -close_fd_mask=1 \
      "$corpus/$target" >"build-sanitize/$target-fuzz.log" 2>&1 &
    pids+=($!)
  done
  local i=0
  for target in $fuzz_targets; do
    echo "== fuzzing the $target reader"
    if wait "${pids[$i]}"; then
      tail -n 1 "build-sanitize/$target-fuzz.log"
    else
      tail -n 40 "build-sanitize/$target-fuzz.log"
      status=1
    fi
    i=$((i + 1))
  done
  rm -rf "$corpus"
  return $status
}
fuzz_targets="anim map dialogue savings menu players skinanim skinbank"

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
  build_sanitize
  export ALSOFT_DRIVERS=null
  # The X and GL libraries keep a few allocations per window until exit.
  export ASAN_OPTIONS=detect_leaks=0
  # Every test process decodes and frees pictures of megabytes: mapped in
  # huge pages, the kernel zeroes them in 2-MB steps instead of 4-KB ones
  # (a third of the normal build's system time). ASan's allocator ignores it.
  export GLIBC_TUNABLES=glibc.malloc.hugetlb=1
  status=0
  for dir in build build-sanitize; do
    echo "== tests in $dir"
    with_display ctest --test-dir "$dir" --output-on-failure -j "$jobs" || status=1
  done
  # A short run of each reader's fuzz target: no crash, no sanitizer report.
  run_fuzzers -max_total_time="${KALEIDRA_FUZZ_SECONDS:-30}" || status=1
  exit $status
  ;;
fuzz)
  bash tools/setup.sh
  build build
  build_sanitize
  run_fuzzers -runs="${KALEIDRA_FUZZ_RUNS:-1000000}"
  ;;
soak)
  bash tools/setup.sh
  build build
  build_sanitize
  export ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0
  for scenario in tests/soak/soak.scn tests/soak/soak_end.scn; do
    with_display build-sanitize/tests/kaleidra-scenario --tree build/game \
      --out build-sanitize/screenshots "$scenario"
  done
  ;;
bench)
  shift
  cores=
  if [ "${1:-}" = "--cores" ]; then
    cores=${2:-}
    if ! [ "$cores" -ge 1 ] 2>/dev/null; then
      echo "usage: ./kaleidra.sh bench [--cores N] [SCENARIO...]" >&2
      exit 2
    fi
    shift 2
  fi
  bash tools/setup.sh
  build build
  export ALSOFT_DRIVERS=null
  # --cores N: the runner and its X server pinned to the first N cores (all
  # this script starts from now on inherits it), the rasteriser's threads
  # set to match: a smaller machine's figures.
  if [ -n "$cores" ]; then
    taskset -c -p "0-$((cores - 1))" $$ >/dev/null
    export LP_NUM_THREADS=$cores
  fi
  # Figures in ms, median / p99, read against the empty frame of the same
  # run and the targets (docs/performance.md): p99 at most 8.33 ms, median at
  # most twice the empty frame, start-up under 1 s, peak under 300 MB.
  scenarios=("$@")
  [ ${#scenarios[@]} -gt 0 ] || scenarios=(tests/bench/*.scn)
  echo "== ${cores:-$(nproc)} cores"
  for scenario in "${scenarios[@]}"; do
    echo "== $(basename "$scenario" .scn)"
    with_display build/tests/kaleidra-scenario --tree build/game --out build/screenshots \
      --timing "$scenario" | grep -E '^timing|passed' | sed 's/^timing //'
  done
  ;;
*)
  echo "usage: ./kaleidra.sh play | test | bench | fuzz | soak" >&2
  exit 2
  ;;
esac
