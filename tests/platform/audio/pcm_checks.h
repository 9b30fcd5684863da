#pragma once
// Measurements on 16-bit PCM shared by the audio tests.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

inline int Peak(std::span<const int16_t> pcm) {
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The frequency of a tone from how often it changes sign.
inline double SignChangeFrequency(std::span<const int16_t> pcm, int sampleRate) {
    int changes = 0;
    for (size_t i = 1; i < pcm.size(); ++i)
        if ((pcm[i - 1] < 0) != (pcm[i] < 0)) ++changes;
    return changes * sampleRate / (2.0 * static_cast<double>(pcm.size()));
}
