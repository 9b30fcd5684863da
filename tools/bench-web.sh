#!/usr/bin/env bash
# Builds the web bundle and prints its size (wasm + js + data, gzipped) and the time from
# navigation to the first frame in headless Chromium on localhost (tools/web/benchmark.mjs).
# Usage: tools/bench-web.sh [BUILD_DIR] [LOADS]   (defaults: build-web, 7)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-web}
tools/build-web.sh "$build_dir" >/dev/null
tools/web-packages.sh >/dev/null
node tools/web/benchmark.mjs "$build_dir/bundle" "${2:-7}"
