#!/usr/bin/env bash
# Builds the game and runs it; extra arguments go to gate-runner (e.g. --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target gate-runner
exec ./build/gate-runner "$@"
