/*
 * Turns a progress value into an eased one with a closed formula per shape. An Out shape is its In
 * shape turned around, 1 - f(1 - t), and an InOut shape runs a half-size In and then a half-size
 * Out, meeting at 0.5.
 */
#include "platform/scene/tween/ease.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace {
constexpr float kPi = glm::pi<float>();
// Overshoot of the Back shapes: about 10 % past the end.
constexpr float kBack = 1.70158f;

float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
float InOutPower(float t, int n) {
    float p = static_cast<float>(n);
    // With n = 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, p) : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, p);
}

// Stays below zero until t = s / (s + 1), about 0.63 for kBack, and still reaches 1 at t = 1
// whatever s is.
float InBackShape(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

float OutBounceShape(float t) {
    // Four falling arcs, each lower than the last.
    constexpr float k = 7.5625f, w = 2.75f;
    if (t < 1.0f / w) return k * t * t;
    if (t < 2.0f / w) {
        // Centres t on the arc's lowest point, 0.75 at t = 0.545. The arc meets 1 at both ends,
        // since 7.5625 * (0.5 / 2.75)^2 = 0.25.
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * kPi));
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        // The exponential shapes would miss 0 and 1 by about 0.001; their ends are pinned.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InBack: return InBackShape(t, kBack);
        case Ease::OutBack: return 1.0f - InBackShape(1.0f - t, kBack);
        case Ease::InOutBack: {
            // Halving the shape would halve its overshoot. The larger s, about 2.59, dips about 20
            // %, which becomes 10 % again after the halving.
            const float s = kBack * 1.525f;
            return t < 0.5f ? 0.5f * InBackShape(2.0f * t, s) : 1.0f - 0.5f * InBackShape(2.0f - 2.0f * t, s);
        }
        case Ease::InElastic:
            // Pins the start, where the formula alone would give about -0.0005.
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
        case Ease::OutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case Ease::InBounce: return 1.0f - OutBounceShape(1.0f - t);
        case Ease::OutBounce: return OutBounceShape(t);
        case Ease::InOutBounce:
            // At t = 0.25 the first half reads the bounce at 0.5, which is 0.766, and returns 0.5
            // * 0.234 = 0.117.
            return t < 0.5f ? 0.5f * (1.0f - OutBounceShape(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounceShape(2.0f * t - 1.0f));
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}
