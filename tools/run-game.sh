#!/usr/bin/env bash
# Builds the game and the developer tools (build/, Release) and runs the game; extra arguments go
# to gate-runner (e.g. --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" -DGR_TESTS=OFF >/dev/null
cmake --build build
exec ./build/gate-runner "$@"
