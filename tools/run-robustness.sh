#!/usr/bin/env bash
# The suites that keep saved progress and content safe under faults and bad input, at the sizes CI
# runs them (tools/run-tests.sh calls this after the test suite):
#   fuzz      each libFuzzer target (content loader, content played, script parser, save file) for FUZZ_SECONDS (20),
#             seeded from content/ and tests/fixtures/; a crash fails and keeps its input in
#             build-fuzz/crashes/
#   sanitize  the whole native test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#   kill      KILLS (30) SIGKILLs of real bot play; no completed write lost, nothing set aside
#   soak      SOAK_LEVELS (100) levels in one process; memory and object count stay flat
# Usage: tools/run-robustness.sh [fuzz] [sanitize] [kill] [soak]   (all four without arguments)
# The kill and soak tools come from BUILD_DIR (build-tests); JOBS (all cores) bounds the fuzz and
# sanitizer builds and the sanitized suite. Full-size runs: see the README.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-$(nproc)}
build=${BUILD_DIR:-build-tests}
suites=("$@")
[ ${#suites[@]} -eq 0 ] && suites=(fuzz sanitize kill soak)

fuzz() {
  local dir=build-fuzz seconds=${FUZZ_SECONDS:-20}
  # clang 14 cannot emit UBSan's function-type check for coroutine code, hence -fno-sanitize=function.
  # Line tables at -O1, as in the sanitizer tree: a crash's stack names file and line, and the tree
  # compiles in far less time than with full debug info at -O2.
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGR_FUZZ=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" \
    -DGR_TESTS=OFF -DGR_WINDOW=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined" >/dev/null
  cmake --build "$dir" -j "$jobs" --target fuzz-content fuzz-play fuzz-script fuzz-save
  rm -rf "$dir/seeds" && mkdir -p "$dir"/seeds/{content,play,script,save} "$dir"/corpus/{content,play,script,save} "$dir/crashes"
  # Content seeds carry their path on the first line; every JSON file seeds the script parser too.
  local n=0 file
  while IFS= read -r -d '' file; do
    n=$((n + 1))
    { printf '%s\n' "${file#*/}" | sed -e 's#^fixtures/[^/]*/##'; cat "$file"; } >"$dir/seeds/content/$n"
    if [[ $file == content/* ]]; then cp "$dir/seeds/content/$n" "$dir/seeds/play/$n"; fi
    cp "$file" "$dir/seeds/script/$n"
  done < <(find content tests/fixtures -name '*.json' -print0 | sort -z)
  python3 - "$dir/seeds/save" <<'PY'
import os, sqlite3, sys
out = sys.argv[1]
ours = "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID"
cases = {
    "ours": [ours, "INSERT INTO entries VALUES ('COINS', 120), ('Level', 4), ('WEAPON_UPGRADE', 2)"],
    "ours-wal": ["PRAGMA journal_mode=WAL", ours, "INSERT INTO entries VALUES ('COINS', -1)"],
    "other-table": ["CREATE TABLE scores (player TEXT, points INTEGER)", "INSERT INTO scores VALUES ('a', 1)"],
    "wrong-types": [ours.replace(" WITHOUT ROWID", ""), "INSERT INTO entries VALUES ('COINS', 'many')"],
}
for name, statements in cases.items():
    path = os.path.join(out, name)
    db = sqlite3.connect(path)
    for sql in statements:
        db.execute(sql)
    db.commit()
    db.close()
open(os.path.join(out, "empty"), "wb").close()
PY
  local target pids=() failed=0
  for target in content play script save; do
    "$dir/fuzz-$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$root/$dir/crashes/$target-" "$dir/corpus/$target" "$dir/seeds/$target" \
      >"$dir/fuzz-$target.log" 2>&1 &
    pids+=($!)
  done
  for target in content play script save; do
    if wait "${pids[0]}"; then
      echo "fuzz-$target: $(grep -h 'stat::number_of_executed_units' "$dir/fuzz-$target.log" | awk '{print $2}') executions, no crash"
    else
      failed=1
      echo "fuzz-$target FAILED; input kept as:" $(ls "$dir/crashes/$target-"* 2>/dev/null)
      grep -h -A25 -m1 -E 'ERROR|runtime error|uncaught|deadly signal' "$dir/fuzz-$target.log" || tail -30 "$dir/fuzz-$target.log"
    fi
    pids=("${pids[@]:1}")
  done
  return $failed
}

sanitize() {
  local dir=build-asan
  local flags="-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # Warnings are the normal build's to catch: instrumented code makes GCC's flow analysis see
  # uninitialised values inside the standard library, so they are not errors here.
  # Line tables (-g1) are all a report's stack needs, and compile a fifth faster than full debug info;
  # -O1 compiles a further quarter faster than -O2, and the test files compile in batches (half
  # the time): this tree is built for one run.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGR_WERROR=OFF -DGR_WEB_TEST=OFF -DGR_UNITY_TESTS=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" >/dev/null
  if ! cmake --build "$dir" -j "$jobs"; then
    # In a batch two test files' file-level names can clash, which the file-by-file test tree never
    # shows: say so, and build the tests one by one (a real compile error fails again there).
    echo "sanitize: the batched test build failed (above); building the test files one by one" >&2
    cmake -S . -B "$dir" -DGR_UNITY_TESTS=OFF >/dev/null
    cmake --build "$dir" -j "$jobs"
  fi
  # The GL libraries load the graphics driver and unload it at exit, before the leak check, which then
  # sees the driver's allocations unreachable and unnamed. Preloaded for the window test (after the
  # sanitizer's runtime, which must come first), the driver stays.
  local lib preload
  lib=/usr/lib/$(gcc -print-multiarch)
  preload=$(g++ -print-file-name=libasan.so)
  for lib in "$lib/dri/swrast_dri.so" "$lib/libGLX_mesa.so.0" "$lib/libEGL_mesa.so.0"; do
    [ -e "$lib" ] && preload="$preload:$lib"
  done
  GR_GAME_PRELOAD=$preload ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS="suppressions=$root/tools/lsan-gl-driver.supp" UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

kill_suite() { "$build/kill-test" --kills "${KILLS:-30}"; }

soak() { "$build/soak-test" --levels "${SOAK_LEVELS:-100}"; }

for suite in "${suites[@]}"; do
  case "$suite" in
    fuzz) fuzz ;;
    sanitize) sanitize ;;
    kill) kill_suite ;;
    soak) soak ;;
    *) echo "run-robustness: unknown suite '$suite' (fuzz, sanitize, kill, soak)" >&2; exit 2 ;;
  esac
done
