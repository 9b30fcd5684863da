#pragma once
// Authored names of the text alignments ("alignment": "Left").
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"
#include "platform/render/text_style.h"

template <>
struct EnumNames<TextAlign> {
    static constexpr std::pair<TextAlign, std::string_view> values[] = {
        {TextAlign::Left, "Left"}, {TextAlign::Center, "Center"}, {TextAlign::Right, "Right"}};
};
