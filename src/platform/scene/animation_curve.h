#pragma once
#include <vector>

#include "platform/core/describable.h"

class Fields;

struct Keyframe : Describable {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v, float in = 0.0f, float out = 0.0f) : time(t), value(v), inTangent(in), outTangent(out) {}
    static void Describe(Fields& f);
};

// A curve of keys with tangents, evaluated with cubic Hermite segments; constant before
// the first key and after the last.
class AnimationCurve : public Describable {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    static void Describe(Fields& f);
};
