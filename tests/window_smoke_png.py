#!/usr/bin/env python3
"""Checks that a screenshot of the demo scene shows a scene: the right size, no colour covering
most of it, many colours (lit shapes, sky, fog), dark text outlines and the yellow button.
Usage: window_smoke_png.py FILE WIDTH HEIGHT"""
import struct
import sys
import zlib
from collections import Counter


def read_png(path):
    """Width, height, channels and the unfiltered 8-bit pixel rows of a PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, color_type, _, _, interlace = header
    if depth != 8 or color_type not in (2, 6) or interlace:
        raise ValueError("expected 8-bit RGB or RGBA, not interlaced")
    bpp = 3 if color_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    pixels = bytearray(height * stride)
    prev = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        pixels[y * stride:(y + 1) * stride] = line
        prev = line
    return width, height, bpp, pixels


def main():
    path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    w, h, bpp, px = read_png(path)
    problems = []
    if (w, h) != (want_w, want_h):
        problems.append("size %dx%d, expected %dx%d" % (w, h, want_w, want_h))
    exact = Counter()
    coarse = set()
    dark = yellow = 0
    for i in range(0, len(px), bpp):
        r, g, b = px[i], px[i + 1], px[i + 2]
        exact[(r, g, b)] += 1
        coarse.add((r >> 4, g >> 4, b >> 4))
        dark += r < 60 and g < 60 and b < 80
        yellow += r > 200 and g > 150 and b < 100
    total = w * h
    top_share = exact.most_common(1)[0][1] / total
    if top_share > 0.5:
        problems.append("one colour covers %.0f%% of the picture" % (100 * top_share))
    if len(coarse) < 64:
        problems.append("only %d colours" % len(coarse))
    if dark < 200:
        problems.append("no dark outlines (%d pixels)" % dark)
    if yellow < 2000:
        problems.append("no yellow button or armour (%d pixels)" % yellow)
    if problems:
        print("window_smoke: %s: %s" % (path, "; ".join(problems)))
        return 1
    print("window_smoke: %s: %dx%d, %d colours, largest %.0f%%" % (path, w, h, len(coarse), 100 * top_share))
    return 0


if __name__ == "__main__":
    sys.exit(main())
