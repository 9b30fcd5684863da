#pragma once
// Measurements on 16-bit PCM shared by the audio tests.
#include <algorithm>
#include <cmath>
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

// How loud a sound is heard: its loudest stretch of `window` samples, as RMS in dB of full scale.
inline double LoudestRmsDb(std::span<const int16_t> pcm, size_t window) {
    double best = 0.0;
    for (size_t start = 0; start + window <= pcm.size(); start += window / 2) {
        double sum = 0.0;
        for (size_t i = start; i < start + window; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
        best = std::max(best, sum / static_cast<double>(window));
    }
    return best > 0.0 ? 10.0 * std::log10(best) - 20.0 * std::log10(32767.0) : -200.0;
}
