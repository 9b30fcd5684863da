/*
 * Names the available easing curves, pairs each with its text form and declares the function that
 * evaluates them. Code picks a curve by enumerator, and the EnumNames table supplies the matching
 * string.
 */
#pragma once
// The usual easing shapes. Each maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"

// In shapes carry their effect at the start, Out shapes at the end and InOut shapes at both. A new
// entry also needs a case in EaseValue, which otherwise returns the clamped t, and a row in the
// table below.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic,
    InBounce, OutBounce, InOutBounce,
};

template <>
struct EnumNames<Ease> {
    static constexpr std::pair<Ease, std::string_view> values[] = {
        {Ease::Linear, "Linear"},
        {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
        {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
        {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
        {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
        {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
        {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
        {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
    };
};

// The eased value of progress `t`, which is clamped to 0..1 first.
float EaseValue(Ease ease, float t);
