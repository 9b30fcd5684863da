/*
 * Draws random numbers from two 64-bit state words filled from one seed. The ranges and the sphere
 * all draw on NextU32, so each use moves the shared sequence on.
 */
#include "platform/scene/random.h"

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed and maps different values to different results, so the two words
    // cannot both be zero, a state the generator would never leave.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

uint32_t Random::NextU32() {
    // xorshift128+
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales 32 bits to the span by multiply and shift: a draw of 2^31 in Range(0, 6) gives 3.
    return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 bits fit a float exactly, and the divisor 2^24 - 1 lets unit reach 1.
    float unit = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
