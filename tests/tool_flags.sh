#!/usr/bin/env bash
# Every developer tool on a command line it cannot run: --help exits 0 and names the flags, an
# unknown flag or a bad value exits 2 and says which and why, a missing folder is named as such;
# and the balance report and the validator on a level no strategy wins: exit 1, naming it.
# Usage: tests/tool_flags.sh BUILD_DIR
set -uo pipefail
bin=$1
root=$(cd "$(dirname "$0")/.." && pwd)
server="node $root/tools/web/static_server.mjs"
failures=0

# expect CODE TEXT COMMAND...: the command exits CODE and its output holds TEXT.
expect() {
  local code=$1 text=$2 out rc
  shift 2
  out=$("$@" 2>&1 </dev/null)
  rc=$?
  if [ "$rc" -ne "$code" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAILED: $* exited $rc (expected $code) saying:"
    echo "$out" | head -n 5
    echo "  (expected it to say: $text)"
    failures=$((failures + 1))
  fi
}

for tool in balance-report soak-test kill-test; do
  expect 0 "usage: $tool" "$bin/$tool" --help
  expect 2 "unknown flag '--bogus'" "$bin/$tool" --bogus
  expect 2 "unexpected argument 'extra'" "$bin/$tool" extra
  expect 2 "--content needs a value" "$bin/$tool" --content
done
expect 0 "usage: validate-content" "$bin/validate-content" --help
expect 2 "unknown flag '--bogus'" "$bin/validate-content" --bogus
expect 2 "unexpected argument 'extra'" "$bin/validate-content" "$root/content" extra
expect 1 "/no/such/folder: the content folder does not exist" "$bin/validate-content" /no/such/folder
expect 2 "--starts expects a whole number from 1 to 1000000, got 'x'" "$bin/balance-report" --starts 1,x
expect 2 "--starts expects a whole number from 1 to 1000000, got '0'" "$bin/balance-report" --starts 0
expect 2 "--starts expects a whole number from 1 to 1000000, got ''" "$bin/balance-report" --starts 1,,7
expect 1 "/no/such/folder: the content folder does not exist" "$bin/balance-report" --content /no/such/folder
# The validator plays the levels: the first two of the shipped order pass (two, so that the sanitized
# suite plays no more than it needs). A level no strategy can win fails the balance report and the
# validator: every gate of level 2 set far above the runner.
unwinnable=$(mktemp -d)
cp -r "$root/content/." "$unwinnable"
python3 - "$unwinnable/records/levels_data.json" <<'PY'
import json, sys
order = json.load(open(sys.argv[1]))
order["_levelsToPlay"] = order["_levelsToPlay"][:2]
json.dump(order, open(sys.argv[1], "w"), indent=1)
PY
expect 0 "content is valid; every level was won from start level 1" "$bin/validate-content" "$unwinnable"
python3 - "$unwinnable/records/levels/level_02.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
for chunk in level["Chunks"]:
    for key in ("GateLevel1", "GateLevel2", "GateLevel3"):
        if key in chunk:
            chunk[key] = 50
json.dump(level, open(sys.argv[1], "w"), indent=1)
PY
expect 1 "no strategy wins: level_02 (start 1)" "$bin/balance-report" --content "$unwinnable" --starts 1
expect 1 "$unwinnable/records/levels/level_02.json: level 2 (level_02): no strategy wins from start level 1" \
  "$bin/validate-content" "$unwinnable"
expect 0 "content is valid (no level played)" "$bin/validate-content" --load-only "$unwinnable"
# A misspelt gate field: one line naming it and the field it is nearest; --explain adds what it holds.
sed -i 's/"GateLevel1"/"GateLevl1"/' "$unwinnable/records/levels/level_02.json"
expect 1 "LevelData.field 'Chunks[1].GateLevl1': unknown field (did you mean 'GateLevel1'?)" "$bin/validate-content" "$unwinnable"
sed -i 's/"GateLevl1": 50/"GateLevel1": "two"/' "$unwinnable/records/levels/level_02.json"
expect 1 "'Chunks[1].GateLevel1': expected an integer, found string \"two\"
  the field: " "$bin/validate-content" --explain "$unwinnable"
rm -rf "$unwinnable"
expect 2 "--levels expects a whole number from 10 to 1000000, got 'x'" "$bin/soak-test" --levels x
expect 2 "--levels expects a whole number from 10 to 1000000, got '5'" "$bin/soak-test" --levels 5
expect 2 "--kills expects a whole number from 1 to 1000000, got '3k'" "$bin/kill-test" --kills 3k
expect 2 "--seed expects a whole number from 0 to 4294967295, got '-1'" "$bin/kill-test" --seed -1
expect 2 "--max-ms expects a whole number from 1 to 3600000, got ' 5'" "$bin/kill-test" --max-ms " 5"
expect 1 "/no/such/folder: the content folder does not exist" "$bin/gate-runner" --headless --frames 1 \
  --data-dir "$(mktemp -d)" --content /no/such/folder

expect 0 "usage: tools/funnel-report" "$root/tools/funnel-report" --help
expect 2 "unrecognized arguments: --bogus" "$root/tools/funnel-report" --bogus /tmp
expect 1 "/no/such/folder/analytics.jsonl: no such file" "$root/tools/funnel-report" /no/such/folder

if command -v node >/dev/null; then
  expect 0 "usage: node tools/web/static_server.mjs" $server --help
  expect 2 "unknown flag '--bogus'" $server --bogus
  expect 2 "/no/such/folder: no such folder" $server /no/such/folder
  expect 2 "PORT expects a whole number from 0 to 65535, got '80x'" $server "$root" 80x
  # A port in use: a free one taken by a first server, then asked of a second.
  exec {first}< <(exec $server "$root" 0 2>&1)
  pid=$!
  read -r line <&"$first"
  port=$(echo "$line" | sed -n 's#.*http://127.0.0.1:\([0-9]*\)/.*#\1#p')
  expect 1 "port $port is in use" $server "$root" "$port"
  kill "$pid"
  exec {first}<&-
fi

[ "$failures" -eq 0 ] && echo "every tool refused what it should" || exit 1
