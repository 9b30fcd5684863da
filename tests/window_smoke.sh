#!/bin/sh
# Smoke test of the window build: opens the demo scene (tests/fixtures/demo) on a virtual
# display, takes a screenshot and checks that it shows the scene; checks that the programs the
# first run cached, whole, damaged or refused by the driver, give the same picture; that broken
# content stops a windowed run with its file named; that the shipped game's first picture is its
# whole scene; then plays the shipped content into a run twice, with culling and without
# (GR_CULLING=0), and checks that both screenshots show the same picture. Exits 77 (skipped)
# when Xvfb or python3 is missing.
#   window_smoke.sh GATE_RUNNER [SCREENSHOT.png]
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "window_smoke: Xvfb is not installed (Debian package xvfb); skipped"
    exit 77
fi
if ! command -v python3 >/dev/null 2>&1; then
    echo "window_smoke: python3 is not installed; skipped"
    exit 77
fi

work=$(mktemp -d)
shot=${2:-$work/shot.png}
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display itself and writes its number into a pipe once it accepts clients:
# the read waits for that line, or ends empty when Xvfb gives up and the pipe closes.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 640x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display=
read -r display <"$work/display" || true
if [ -z "$display" ]; then
    echo "window_smoke: Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
fi

rm -f "$shot"
echo "[{\"frame\": 30, \"do\": \"screenshot\", \"file\": \"$shot\"}]" >"$work/script.json"
# GR_GAME_PRELOAD: libraries the game runs with preloaded (the sanitizer suite keeps the graphics
# driver loaded to the end, where the leak check looks at it).
DISPLAY=:$display env ${GR_GAME_PRELOAD:+LD_PRELOAD=$GR_GAME_PRELOAD} "$game" --content "$here/fixtures/demo" --size 540x960 --script "$work/script.json" \
    --frames 32 --data-dir "$work" >"$work/game.log" 2>&1
code=$?
if [ "$code" -ne 0 ] || [ ! -s "$shot" ] || grep -q '^\[error\]\|^\[exception\]' "$work/game.log"; then
    echo "window_smoke: the game exited with $code; screenshot: $([ -s "$shot" ] && echo yes || echo none)"
    cat "$work/game.log"
    exit 1
fi
python3 "$here/window_smoke_png.py" "$shot" 540 960 || exit 1

# The run above left its linked programs in the data folder: a run from them draws the same, and
# so does one after every entry is damaged (each is rebuilt and written again).
run_demo() {  # SCREENSHOT LOG
    echo "[{\"frame\": 30, \"do\": \"screenshot\", \"file\": \"$1\"}]" >"$work/script.json"
    DISPLAY=:$display env ${GR_GAME_PRELOAD:+LD_PRELOAD=$GR_GAME_PRELOAD} "$game" --content "$here/fixtures/demo" --size 540x960 \
        --script "$work/script.json" --frames 32 --data-dir "$work" >"$2" 2>&1
    code=$?
    if [ "$code" -ne 0 ] || [ ! -s "$1" ] || grep -q '^\[error\]\|^\[exception\]' "$2"; then
        echo "window_smoke: a run of the demo scene exited with $code; screenshot: $([ -s "$1" ] && echo yes || echo none)"
        cat "$2"
        exit 1
    fi
}
entries=$(ls "$work/programs"/*.bin 2>/dev/null | wc -l)
if [ "$entries" -gt 0 ]; then
    run_demo "$work/cached.png" "$work/cached.log"
    python3 "$here/window_compare_png.py" "$shot" "$work/cached.png" || exit 1
    for entry in "$work/programs"/*.bin; do
        head -c 100 "$entry" >"$entry.cut" && printf 'damaged' >>"$entry.cut" && mv "$entry.cut" "$entry"
    done
    run_demo "$work/damaged.png" "$work/damaged.log"
    python3 "$here/window_compare_png.py" "$shot" "$work/damaged.png" || exit 1
    for entry in "$work/programs"/*.bin; do
        if [ "$(wc -c <"$entry")" -le 107 ]; then
            echo "window_smoke: the damaged program entry $entry was not written again"
            exit 1
        fi
    done
    # Whole entries the driver refuses (another build of it, say): rebuilt too.
    python3 - "$work/programs"/*.bin <<'END'
import struct, sys
for name in sys.argv[1:]:
    data = bytearray(open(name, "rb").read())
    driver = struct.unpack_from("<I", data, 16)[0]
    start = 40 + driver
    data[start:] = bytes((i * 31 + 7) & 0xFF for i in range(len(data) - start))
    checksum = 0xcbf29ce484222325
    for byte in data[start:]:
        checksum = ((checksum ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    struct.pack_into("<Q", data, 32, checksum)
    open(name, "wb").write(data)
END
    run_demo "$work/refused.png" "$work/refused.log"
    grep -q "cached binary is refused" "$work/refused.log" || { echo "window_smoke: the refused programs were not noticed"; cat "$work/refused.log"; exit 1; }
    python3 "$here/window_compare_png.py" "$shot" "$work/refused.png" || exit 1
else
    echo "window_smoke: the driver hands out no program binaries; the cache is not tried"
fi

# Content that does not load stops a windowed run with exit code 1 and the file named, whether
# the scene (read while the window opens) or the sounds (read after the first frame) is broken.
for broken in scenes/demo.json audio/sounds.json; do
    rm -rf "$work/broken"
    cp -rL "$here/fixtures/demo" "$work/broken"
    printf '{"objects": [' >"$work/broken/$broken"
    DISPLAY=:$display env ${GR_GAME_PRELOAD:+LD_PRELOAD=$GR_GAME_PRELOAD} "$game" --content "$work/broken" --size 540x960 --frames 5 \
        --data-dir "$work/broken-data" >"$work/broken.log" 2>&1
    code=$?
    if [ "$code" -ne 1 ] || ! grep -q "broken/$broken" "$work/broken.log"; then
        echo "window_smoke: with a broken $broken the game exited with $code (1 and the file named expected)"
        cat "$work/broken.log"
        exit 1
    fi
done

# The shipped game's first picture shows the whole scene, not the menu over a level still being
# built: the screenshot asked for at frame 1 matches the one of frame 4 but for the menu's motion.
echo "[{\"frame\": 1, \"do\": \"screenshot\", \"file\": \"$work/first.png\"},
 {\"frame\": 4, \"do\": \"screenshot\", \"file\": \"$work/fourth.png\"}]" >"$work/first.json"
mkdir -p "$work/first"
DISPLAY=:$display env ${GR_GAME_PRELOAD:+LD_PRELOAD=$GR_GAME_PRELOAD} "$game" --size 540x960 --script "$work/first.json" --frames 5 --data-dir "$work/first" \
    >"$work/first.log" 2>&1
code=$?
if [ "$code" -ne 0 ] || [ ! -s "$work/first.png" ] || grep -q '^\[error\]\|^\[exception\]' "$work/first.log"; then
    echo "window_smoke: the first frames' run exited with $code"
    cat "$work/first.log"
    exit 1
fi
python3 "$here/window_compare_png.py" "$work/first.png" "$work/fourth.png" 0.1 || exit 1

# Mid-run on level 1: pieces behind the camera and beyond the fog are there to be culled.
for culling in 1 0; do
    mkdir -p "$work/data$culling"
    echo "[{\"frame\": 10, \"do\": \"pointerDown\", \"x\": 270, \"y\": 300},
 {\"frame\": 11, \"do\": \"pointerUp\", \"x\": 270, \"y\": 300},
 {\"frame\": 150, \"do\": \"screenshot\", \"file\": \"${shot%.png}-culling$culling.png\"}]" >"$work/run.json"
    GR_CULLING=$culling DISPLAY=:$display env ${GR_GAME_PRELOAD:+LD_PRELOAD=$GR_GAME_PRELOAD} "$game" --size 540x960 --script "$work/run.json" --frames 152 \
        --data-dir "$work/data$culling" >"$work/run.log" 2>&1
    code=$?
    if [ "$code" -ne 0 ] || grep -q '^\[error\]\|^\[exception\]' "$work/run.log"; then
        echo "window_smoke: the run with GR_CULLING=$culling exited with $code"
        cat "$work/run.log"
        exit 1
    fi
done
python3 "$here/window_compare_png.py" "${shot%.png}-culling1.png" "${shot%.png}-culling0.png"
