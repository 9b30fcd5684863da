/*
 * Evaluates curves of keys, and builds two simple ones from a pair of end points. Evaluate finds
 * the two keys around a time and blends their values and slopes, which relies on the keys being in
 * time order.
 */
#include "platform/scene/animation_curve.h"

#include <algorithm>

#include "platform/core/field_codecs.h"

void Keyframe::Describe(Fields& f) {
    f.Add("time", &Keyframe::time)
        .Doc("where the key sits on the curve's time axis").Add("value", &Keyframe::value)
        .Doc("the curve's value at the key").Add("inTangent", &Keyframe::inTangent)
        .Doc("slope arriving at the key, value per unit of time").Add("outTangent", &Keyframe::outTangent)
        .Doc("slope leaving the key, value per unit of time");
}

void AnimationCurve::Describe(Fields& f) { f.Add("keys", &AnimationCurve::keys)
        .Doc("in time order; constant before the first and after the last"); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no slope; 0 avoids the division.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

// The tangents default to 0, so the curve is flat at both ends.
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the end keys, so in ordered keys there
    // is one on either side.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt.
    // EaseInOut(0, 0, 1, 10) at 0.25 gives h01 = 0.15625 and so 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}
