#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again: it only
# calls apt-get when something is missing. Needs root (or sudo).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libglfw3-dev libgles-dev libegl-dev libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libstb-dev libopenal-dev libsqlite3-dev
  libgtest-dev libgmock-dev
  fonts-dejavu-core xvfb xauth python3 ccache
  clang libclang-rt-dev
)

exec "$(dirname "$0")/apt-install.sh" "${packages[@]}"
