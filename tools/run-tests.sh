#!/usr/bin/env bash
# Every test, as CI runs it:        tools/run-tests.sh
# The edit-build-test loop:         tools/run-tests.sh --quick
#
# The full form builds the test tree (build-tests/, Release, warnings as errors: a build whose output
# shows a warning fails too) and runs the native suite, the web bundle in a real browser, the
# README's command blocks, and the robustness suites at their CI sizes (tools/run-robustness.sh):
# the sanitizer build and its run of the suite and the fuzz targets, started first in the background
# at a lower priority, then the kill and soak suites; last one small run of the benchmark
# (tools/benchmark.sh --smoke), which must run but need not meet its goals. --quick builds the same
# tree and runs the native suite only (no web, README, sanitizers, fuzzing, kills or soak).
#
# One line per stage; a failed stage prints its log; a closing line sums it up. Each stage's whole
# output is in build-tests/logs/. Objects are shared between trees of the same flags through ccache
# (the README's build/ reuses the test tree's).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

quick=0
case "${1:-}" in
  "") ;;
  --quick) quick=1 ;;
  -h|--help) sed -n '2,3p' "$0" | sed 's/^# //'; exit 0 ;;
  *) echo "run-tests: unknown argument '$1' (--quick, or nothing for every suite)" >&2; exit 2 ;;
esac

cores=${JOBS:-$(nproc)}  # JOBS bounds every build and suite
logs=build-tests/logs
mkdir -p "$logs"
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# -Werror alone differs between the test tree and the README's build/; the build stage checks for
# warnings itself, so an object cached without it cannot hide one.
export CCACHE_IGNOREOPTIONS=-Werror
started=$(date +%s)
failed=()

clock() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# The CPU time a stage's processes used, from the `times` line its subshell wrote.
cpu_of() {
  awk 'NR == 2 { n = split($0, t, /[ ms]+/); s = t[1] * 60 + t[2] + t[3] * 60 + t[4]; printf "%dm%02ds", s / 60, s % 60 }' "$1"
}

# Runs a stage's command with its output in logs/NAME.log; leaves its exit code, wall and CPU time.
run_logged() {
  local name=$1
  shift
  local begin rc
  begin=$(date +%s)
  ( set +e; "$@" >"$logs/$name.log" 2>&1; rc=$?; times >"$logs/$name.times"; exit $rc ) && rc=0 || rc=$?
  echo "$rc $(( $(date +%s) - begin ))" >"$logs/$name.status"
  return "$rc"
}

# The log of a failed stage, without the lines of what passed and with CTest's padding squeezed.
failure_log() {
  grep -v -E '^\[[0-9]+/[0-9]+\] |^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed|^ok [0-9]+ ' "$1" | sed -E 's/ {3,}/  /g; s/\.{4,}/ ... /g' | tail -n 400
}

report() {
  local name=$1 rc seconds
  read -r rc seconds <"$logs/$name.status"
  local summary=""
  summary=$(stage_summary "$name" || true)
  if [ "$rc" -eq 0 ]; then
    printf '== %-9s passed  %7s (CPU %s)%s\n' "$name" "$(clock "$seconds")" "$(cpu_of "$logs/$name.times")" "${summary:+: $summary}"
  else
    failed+=("$name")
    printf '== %-9s FAILED  %7s (exit %s; whole log: %s)\n' "$name" "$(clock "$seconds")" "$rc" "$logs/$name.log"
    failure_log "$logs/$name.log"
  fi
}

# What a passing stage says in a few words.
stage_summary() {
  local log=$logs/$1.log
  case "$1" in
    suite|sanitize) grep -h -o -E '[0-9]+% tests passed.*' "$log" | tail -n 1 ;;
    fuzz) grep -h -E '^fuzz-' "$log" | paste -sd ';' ;;
    kill) grep -h -o -E '[0-9]+ kills, [0-9]+ failed' "$log" | tail -n 1 ;;
    soak) grep -h -o -E '[0-9]+ levels \([0-9]+ won\)|(flat|GROWING)$' "$log" | paste -sd ',' ;;
    web) grep -h -c -E '^ok [0-9]+ ' "$log" | sed 's/$/ browser cases passed/' ;;
    benchmark) grep -q '^benchmark exit 1$' "$log" && echo "ran, a goal missed on this machine" || echo "ran, every goal met" ;;
    readme) grep -h -c -E '^ok README' "$log" | sed 's/$/ command blocks ran as written/' ;;
    *) return 1 ;;
  esac
}

stage() {
  run_logged "$@" || true
  report "$1"
}

build_tests() {
  cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Release -DGR_WERROR=ON -DGR_README_TEST=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher"
  cmake --build build-tests -j "$cores"
}

# A warning replayed from the cache does not fail the compiler; it fails the stage here.
build_without_warnings() {
  build_tests
  if grep -q -E ': warning: ' "$logs/build.log"; then
    echo "the build printed warnings (above)"
    return 1
  fi
}

native_suite() {
  ctest --test-dir build-tests -j "$cores" --output-on-failure --no-tests=error -E '^web\.|^readme\.'
}

# The browser's tools come from tools/setup-web.sh, which ran first: here a skip is a failure.
web_suite() { JOBS=$cores tools/test-web.sh build-web; }

stage setup tools/setup-debian.sh
# The benchmark once at its smallest, so that it cannot rot; its figures follow the machine, so a
# missed goal (exit 1) fails nothing, a benchmark that no longer runs (exit 2) does.
benchmark_smoke() {
  local code=0
  tools/benchmark.sh --smoke || code=$?
  echo "benchmark exit $code"
  [ "$code" -le 1 ]
}

launcher=$(command -v ccache || true)
if [ "$quick" -eq 0 ]; then
  stage setup-web tools/setup-web.sh
  # The sanitizer and fuzz builds run beside the rest, yielding to it; setsid gives each its own
  # process group, to stop it whole when this script is stopped.
  JOBS=$cores setsid nice -n 10 bash -c "$(declare -f run_logged); logs=$logs; run_logged sanitize tools/run-robustness.sh sanitize" &
  sanitize_pid=$!
  JOBS=$(( (cores + 2) / 3 )) setsid nice -n 10 bash -c "$(declare -f run_logged); logs=$logs; run_logged fuzz tools/run-robustness.sh fuzz" &
  fuzz_pid=$!
  trap 'kill -- -$sanitize_pid -$fuzz_pid 2>/dev/null || true' EXIT
fi

stage build build_without_warnings
if [ ${#failed[@]} -eq 0 ]; then
  stage suite native_suite
  if [ "$quick" -eq 0 ]; then
    stage web web_suite
    stage readme python3 tools/check_readme_commands.py --skip tools/run-tests.sh --skip "tools/run-tests.sh --quick"
    stage kill env BUILD_DIR=build-tests tools/run-robustness.sh kill
    stage soak env BUILD_DIR=build-tests tools/run-robustness.sh soak
    stage benchmark benchmark_smoke
  fi
fi

if [ "$quick" -eq 0 ]; then
  for suite in sanitize fuzz; do
    pid_var=${suite}_pid
    wait "${!pid_var}" || true
    report "$suite"
  done
  trap - EXIT
fi

total=$(clock $(( $(date +%s) - started )))
if [ ${#failed[@]} -gt 0 ]; then
  echo "run-tests: FAILED: ${failed[*]} ($total; logs in $logs/)" >&2
  exit 1
fi
if [ "$quick" -eq 1 ]; then
  echo "run-tests --quick: the native suite passed ($total; the full form adds web, README, sanitizers, fuzz, kills, soak, benchmark)"
else
  echo "run-tests: everything passed ($total)"
fi
