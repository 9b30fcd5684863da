#pragma once
#include <algorithm>
#include <cmath>

// The share of a gap that easing at `rate` per second closes in `seconds`. Applied frame after
// frame it traces the same curve whatever the frames' lengths. Negative seconds give the
// (negative) share still owed by a gap that opened that long after the frame's start.
inline float ApproachShare(float rate, float seconds) { return 1.0f - std::exp(-std::max(0.0f, rate) * seconds); }
