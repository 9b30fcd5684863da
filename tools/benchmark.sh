#!/usr/bin/env bash
# Every performance budget, each against its baseline measured in the same run: the native
# rows (frame-benchmark under a virtual display, with tools/bare_window.cpp as the bare GLFW
# program) and the web bundle's size by origin and its first frame in headless Chromium.
# Usage: tools/benchmark.sh [--no-web]
set -euo pipefail
cd "$(dirname "$0")/.."
web=1
[ "${1:-}" = "--no-web" ] && web=0
tools/setup-debian.sh >/dev/null
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGR_TESTS=OFF >/dev/null
cmake --build build-bench --target frame-benchmark -j 4 >/dev/null

# On a virtual display of its own (xvfb-run, from the xvfb package, picks a free one).
xvfb-run -a -s "-screen 0 640x1024x24 -nolisten tcp" build-bench/frame-benchmark

if [ "$web" = 1 ]; then
    echo
    tools/setup-web.sh >/dev/null
    tools/build-web.sh build-web >/dev/null
    (cd tools/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    node tools/web/benchmark.mjs build-web/bundle 7
fi
