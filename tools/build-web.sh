#!/usr/bin/env bash
# Builds the web bundle with Debian's emscripten compiler (offline: its own OpenAL and WebGL 2
# libraries, nothing downloaded). The page and its files end up in BUILD_DIR/bundle.
# Usage: tools/build-web.sh [BUILD_DIR]   (default: build-web; JOBS bounds the parallel jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-web}
# The README's commands and the browser test build the same bundle, often at once: one waits for
# the other and then finds nothing to do.
mkdir -p "$build_dir"
exec 9>"$build_dir/.build.lock"
flock 9
# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's node modules, which a
# Node.js from elsewhere does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
generator=()
[ -f "$build_dir/CMakeCache.txt" ] || { command -v ninja >/dev/null && generator=(-G Ninja); }
emcmake cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target web-bundle -j "${JOBS:-$(nproc)}"
