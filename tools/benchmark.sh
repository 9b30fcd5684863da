#!/usr/bin/env bash
# Every performance budget, each against its baseline measured in the same run: the native
# rows (frame-benchmark under a virtual display, with tools/bare_window.cpp as the bare GLFW
# program) and the web bundle's size by origin and its first frame in headless Chromium.
# Usage: tools/benchmark.sh [--no-web]
set -euo pipefail
cd "$(dirname "$0")/.."
web=1
[ "${1:-}" = "--no-web" ] && web=0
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
        exit 1
    fi
}
trap 'echo "benchmark: stopped by a failure at line $LINENO of $0" >&2' ERR

step setup-debian tools/setup-debian.sh
step configure cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGR_TESTS=OFF
step build cmake --build build-bench --target frame-benchmark -j 4

# On a virtual display of its own (xvfb-run, from the xvfb package, picks a free one).
# A failure there is reported and the web half still runs; the benchmark then exits non-zero.
failed=0
xvfb-run -a -s "-screen 0 640x1024x24 -nolisten tcp" build-bench/frame-benchmark || {
    echo "benchmark: the native rows failed (exit $?)" >&2
    failed=1
}

if [ "$web" = 1 ]; then
    echo
    step setup-web tools/setup-web.sh
    step build-web tools/build-web.sh build-web
    step web-packages tools/web-packages.sh
    node tools/web/benchmark.mjs build-web/bundle 7
fi
exit "$failed"
