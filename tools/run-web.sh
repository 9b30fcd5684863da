#!/usr/bin/env bash
# Builds the web bundle and serves it on localhost; open the printed address in a browser.
# Usage: tools/run-web.sh [PORT]   (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
tools/setup-web.sh
tools/build-web.sh build-web
exec node tools/web/static_server.mjs build-web/bundle "${1:-8080}"
