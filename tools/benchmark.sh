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

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 640x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display") build-bench/frame-benchmark

if [ "$web" = 1 ]; then
    echo
    tools/setup-web.sh >/dev/null
    tools/build-web.sh build-web >/dev/null
    (cd tools/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    node tools/web/benchmark.mjs build-web/bundle 7
fi
