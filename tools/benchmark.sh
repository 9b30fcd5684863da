#!/usr/bin/env bash
# Every performance budget, each against its baseline measured in the same run: the native
# rows (frame-benchmark under a virtual display, with tools/bare_window.cpp as the bare GLFW
# program) and the web bundle's size by origin and its first frame in headless Chromium.
# Exits 0 when every goal is met, 1 when one is missed, 2 when the benchmark itself could not run.
# --smoke runs every row once at its smallest size, for CI: a missed goal there is no failure
# (machine speed varies), a benchmark that no longer runs is. It runs the test tree's build when
# tools/run-tests.sh has made one, rather than building a tree of its own.
# Usage: tools/benchmark.sh [--no-web] [--smoke]
set -euo pipefail
cd "$(dirname "$0")/.."
web=1
smoke=0
native_args=()
web_args=(7)
for arg in "$@"; do
    case "$arg" in
        --no-web) web=0 ;;
        --smoke) smoke=1; native_args=(--frames 30 --starts 1 --plays 1 --rounds 1); web_args=(2 1) ;;
        *) echo "usage: tools/benchmark.sh [--no-web] [--smoke]" >&2; exit 2 ;;
    esac
done
logs=build-bench/logs
mkdir -p "$logs"
# Each preparing step writes to a log of its own; a step that fails stops the benchmark with its
# name, its exit code and the end of its log, never silently.
step() {  # NAME COMMAND...
    local name=$1 code=0
    shift
    "$@" >"$logs/$name.log" 2>&1 || code=$?
    if [ "$code" -ne 0 ]; then
        echo "benchmark: $name failed (exit $code); the end of $logs/$name.log:" >&2
        tail -n 40 "$logs/$name.log" >&2
        exit 2
    fi
}
trap 'echo "benchmark: stopped by a failure at line $LINENO of $0" >&2' ERR

echo "benchmark started at load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
step setup-debian tools/setup-debian.sh
tree=build-bench
if [ "$smoke" -eq 1 ] && [ -x build-tests/frame-benchmark ]; then
    tree=build-tests
    step build cmake --build build-tests --target frame-benchmark
else
    step configure cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGR_TESTS=OFF
    step build cmake --build build-bench --target frame-benchmark -j 4
fi

# On a virtual display of its own (xvfb-run, from the xvfb package, picks a free one), big enough
# for the 1080x1920 rows. The sound mixes on OpenAL's null device (no speakers needed, none heard),
# so the game's sound thread runs as it would with speakers.
code=0
ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null} \
    xvfb-run -a -s "-screen 0 1200x2000x24 -nolisten tcp" "$tree/frame-benchmark" "${native_args[@]}" || code=$?
if [ "$code" -gt 1 ]; then
    echo "benchmark: the native rows could not run (exit $code)" >&2
    exit 2
fi
failed=$code

if [ "$web" = 1 ]; then
    echo
    step setup-web tools/setup-web.sh
    step build-web tools/build-web.sh build-web
    step web-packages tools/web-packages.sh
    code=0
    node tools/web/benchmark.mjs build-web/bundle "${web_args[@]}" || code=$?
    if [ "$code" -gt 1 ]; then
        echo "benchmark: the web rows could not run (exit $code)" >&2
        exit 2
    fi
    [ "$code" = 1 ] && failed=1
fi
echo "benchmark ended at load average $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$failed"
