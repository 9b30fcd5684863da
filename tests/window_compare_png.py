#!/usr/bin/env python3
"""Checks that two screenshots show the same picture: no pixel differs by more than a rounding step
in any channel, or, given SHARE, at most that share of the pixels (for frames a moment apart).
Usage: window_compare_png.py A.png B.png [SHARE]"""
import sys

from window_smoke_png import read_png


def main():
    a, b = sys.argv[1], sys.argv[2]
    share = float(sys.argv[3]) if len(sys.argv) > 3 else 0.0
    wa, ha, bpa, pa = read_png(a)
    wb, hb, bpb, pb = read_png(b)
    if (wa, ha, bpa) != (wb, hb, bpb):
        print("window_smoke: %s and %s differ in size or format" % (a, b))
        return 1
    differing = []
    for i in range(0, len(pa), bpa):
        if max(abs(pa[i + c] - pb[i + c]) for c in range(3)) > 2:
            differing.append(i // bpa)
    if len(differing) > share * wa * ha:
        first = differing[0]
        print("window_smoke: %d pixels differ between %s and %s, the first at x %d, y %d from the top"
              % (len(differing), a, b, first % wa, first // wa))
        return 1
    print("window_smoke: %s and %s show the same picture (%d pixels differ)" % (a, b, len(differing)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
