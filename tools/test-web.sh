#!/usr/bin/env bash
# The web bundle's browser tests: builds the bundle into BUILD_DIR (default build-web), then plays
# it in Debian's headless Chromium at a phone's size (every tests/web/*_test.mjs, one after the
# other; browser_test.mjs leaves BUILD_DIR/web-phone.png). Exits 77, read as skipped by CTest, when the emscripten compiler,
# Chromium or Node.js is missing (tools/setup-web.sh installs them). The Node packages come from
# tools/web-packages.sh (CTest runs it first as web.packages).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-web}
for tool in emcmake chromium node npm; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool on PATH (tools/setup-web.sh installs it)"; exit 77; }
done
tools/build-web.sh "$build_dir"
tools/web-packages.sh
failed=()
for file in tests/web/*_test.mjs; do
  node --test-reporter=tap "$file" "$build_dir/bundle" "$build_dir" || failed+=("$file")
done
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}" >&2; exit 1; }
