// AnimationCurve: Hermite segments between keys, constant outside them.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/animation_curve.h"

namespace animation_curve_test {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurveCase; otherwise a failure would print raw bytes.
void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name << " at " << c.time; }

class Evaluate : public ::testing::TestWithParam<CurveCase> {};

// Two keys 0 -> 1 over [0, 1], and a three-key curve 0 -> 2 -> 1 over [0, 2].
const AnimationCurve kLinear = AnimationCurve::Linear(0, 0, 1, 1);
const AnimationCurve kEase = AnimationCurve::EaseInOut(0, 0, 1, 1);
// The last argument of a key is its outgoing tangent: the 4 lifts the first segment above a plain
// ease, to 1.5 instead of 1 at its middle.
const AnimationCurve kRise = AnimationCurve({Keyframe(0, 0, 0, 4), Keyframe(1, 2, 0, 0), Keyframe(2, 1, 0, 0)});

// The rows copy the curves, so the array must stay below them: objects in one source file are
// initialised from top to bottom. ScaledLinear checks a segment that is not 1 long: (2.5 - 1) / 2
// = 0.75, giving 10 + 0.75 * 10 = 17.5.
const CurveCase kCurveCases[] = {
    {"LinearStart", kLinear, 0.0f, 0.0f},
    {"LinearQuarter", kLinear, 0.25f, 0.25f},
    {"LinearMiddle", kLinear, 0.5f, 0.5f},
    {"LinearEnd", kLinear, 1.0f, 1.0f},
    {"LinearBeforeFirstKey", kLinear, -3.0f, 0.0f},
    {"LinearAfterLastKey", kLinear, 7.0f, 1.0f},
    {"EaseQuarter", kEase, 0.25f, 0.15625f},  // 3s^2 - 2s^3
    {"EaseMiddle", kEase, 0.5f, 0.5f},
    {"EaseThreeQuarters", kEase, 0.75f, 0.84375f},
    {"EaseAfterLastKey", kEase, 2.0f, 1.0f},
    // h00*0 + h10*4 + h01*2 at s = 0.5: 0.125*4 + 0.5*2
    {"OutTangentPullsTheStart", kRise, 0.5f, 1.5f},
    {"KeyValueExactly", kRise, 1.0f, 2.0f},
    {"SecondSegmentMiddle", kRise, 1.5f, 1.5f},
    {"AfterThreeKeys", kRise, 9.0f, 1.0f},
    {"SingleKeyIsConstant", AnimationCurve({Keyframe(2, 5)}), 0.0f, 5.0f},
    {"EmptyCurveIsZero", AnimationCurve(), 1.0f, 0.0f},
    {"ScaledLinear", AnimationCurve::Linear(1, 10, 3, 20), 2.5f, 17.5f},
};

TEST_P(Evaluate, GivesTheHermiteValue) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().value, 1e-5f);
}

// The row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Curves, Evaluate, ::testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace animation_curve_test
