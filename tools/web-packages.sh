#!/usr/bin/env bash
# Installs the Node packages of tools/web (the browser driver the browser test and the web
# benchmark use) as package-lock.json pins them; does nothing when they are installed already.
# A Node.js that is too old or an install that fails says so here, before any test runs.
# Exits 77 (skipped, for CTest) when there is no node or npm at all, as tools/test-web.sh does.
set -euo pipefail
cd "$(dirname "$0")/web"
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "web packages: no $tool on PATH (tools/setup-web.sh installs it)" >&2; exit 77; }
done
need=$(node -p 'require("./package.json").engines.node.match(/\d+/)[0]')
have=$(node -p 'process.versions.node.split(".")[0]')
if [ "$have" -lt "$need" ]; then
  echo "web packages: tools/web needs Node.js $need or later; $(command -v node) is $(node --version)." >&2
  echo "Debian 12's own nodejs package (tools/setup-web.sh) is recent enough." >&2
  exit 1
fi
# npm ci leaves no record of which lockfile it installed, so this keeps one.
stamp=node_modules/.installed-from-lock
cmp -s package-lock.json "$stamp" 2>/dev/null && exit 0
if ! npm ci --no-audit --no-fund --engine-strict --loglevel=warn; then
  echo "web packages: could not install the Node packages of tools/web (npm ci failed, see above)." >&2
  echo "This is not a test failure: check the network and the npm registry, then run tools/web-packages.sh." >&2
  exit 1
fi
cp package-lock.json "$stamp"
