#!/usr/bin/env bash
# Installs the Debian packages the web build and its browser test need: the emscripten compiler
# and Chromium (Node.js and npm too, unless they are on PATH already). Safe to run again: it only
# calls apt-get when something is missing. Needs root (or sudo).
set -euo pipefail

packages=(emscripten chromium)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

exec "$(dirname "$0")/apt-install.sh" "${packages[@]}"
