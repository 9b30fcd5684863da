#pragma once
#include <cstdint>

#include <glm/glm.hpp>

// Seeded random numbers with the same sequence on every platform (no std distributions,
// whose results differ between standard libraries).
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }
    glm::vec3 InsideUnitSphere();

private:
    uint64_t state_[2] = {0, 0};
};
