#pragma once

// Opaque at the fog's start distance or nearer, invisible at its end or farther.
inline float FogAlpha(float distance, float start, float end) {
    if (start == end) return 0.0f;
    float a = (distance - end) / (start - end);
    return a < 0.0f ? 0.0f : a > 1.0f ? 1.0f : a;
}
