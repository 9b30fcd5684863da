#pragma once
// 32-bit arithmetic for stored counters: a sum past the limits stops at the limit instead of wrapping.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

inline int32_t SaturatingAdd(int32_t a, int64_t b) {
    // Any int32 plus a value already clamped to a few times the int32 range cannot overflow int64.
    return ClampToInt32(int64_t{a} + std::clamp<int64_t>(b, -(int64_t{1} << 33), int64_t{1} << 33));
}
