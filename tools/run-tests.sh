#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite, the web bundle's
# browser test included (CTest's web.browser builds the bundle in build-tests/web), and the
# README's command blocks (CTest's readme.commands).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
tools/setup-web.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGR_WERROR=ON -DGR_README_TEST=ON >/dev/null
cmake --build build-tests
cd build-tests
ctest --output-on-failure -j "$(nproc)"
