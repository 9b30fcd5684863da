#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite, the web bundle's
# browser test included (CTest's web.browser builds the bundle in build-web/, as the README's commands do) and the
# README's command blocks (CTest's readme.commands); then the robustness suites at their CI sizes
# (tools/run-robustness.sh): the sanitizer build and its run of the suite, and the fuzz targets,
# beside the normal build at a lower priority on part of the cores; the kill and soak suites after it,
# then one small run of the benchmark (tools/benchmark.sh --smoke), which must run but need not meet its goals.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
tools/setup-web.sh

logs=build-tests/robustness
mkdir -p "$logs"
# A third of the cores each; setsid gives each its own process group, to stop it whole on a failure.
side=$(( ($(nproc) + 2) / 3 ))
JOBS=$side setsid nice -n 10 tools/run-robustness.sh sanitize >"$logs/sanitize.log" 2>&1 &
sanitize_pid=$!
JOBS=$side setsid nice -n 10 tools/run-robustness.sh fuzz >"$logs/fuzz.log" 2>&1 &
fuzz_pid=$!
trap 'kill -- -$sanitize_pid -$fuzz_pid 2>/dev/null || true' EXIT

failed=()
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGR_WERROR=ON -DGR_README_TEST=ON >/dev/null
cmake --build build-tests
(cd build-tests && ctest --output-on-failure -j "$(nproc)") || failed+=(tests)
BUILD_DIR=build-tests tools/run-robustness.sh kill || failed+=(kill)
BUILD_DIR=build-tests tools/run-robustness.sh soak || failed+=(soak)
# The benchmark once at its smallest, so that it cannot rot; its figures follow the machine, so a
# missed goal (exit 1) fails nothing, a benchmark that no longer runs (exit 2) does.
bench=0
tools/benchmark.sh --smoke >"$logs/benchmark.log" 2>&1 || bench=$?
[ "$bench" -le 1 ] || { failed+=(benchmark); tail -n 40 "$logs/benchmark.log"; }

for suite in sanitize fuzz; do
  pid_var=${suite}_pid
  if wait "${!pid_var}"; then
    echo "== $suite: passed (log: $logs/$suite.log)"
    grep -E '^fuzz-|tests passed' "$logs/$suite.log" || true
  else
    failed+=("$suite")
    echo "== $suite FAILED (log: $logs/$suite.log):"
    grep -v -E '^\[[0-9]+/[0-9]+\] |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' "$logs/$suite.log" | tail -n 200
  fi
done
trap - EXIT

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-tests: FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "run-tests: everything passed"
