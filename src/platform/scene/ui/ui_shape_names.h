/*
 * Fills in EnumNames for UiShape with a compile-time table that pairs each enumerator with its
 * text.
 */
#pragma once
// Authored names of the UI shapes ("shape": "RoundedRect").
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"
#include "platform/render/ui_shape.h"

template <>
struct EnumNames<UiShape> {
    // No enumerator and no string occurs twice, so a lookup in either direction has one answer.
    // Changing a string stops data authored with the old one from matching.
    static constexpr std::pair<UiShape, std::string_view> values[] = {
        {UiShape::Solid, "Solid"},
        {UiShape::RoundedRect, "RoundedRect"},
        {UiShape::Circle, "Circle"},
        {UiShape::Coin, "Coin"},
        {UiShape::Hand, "Hand"},
        {UiShape::Gear, "Gear"},
        {UiShape::VibrationOn, "VibrationOn"},
        {UiShape::VibrationOff, "VibrationOff"},
        {UiShape::Video, "Video"},
        {UiShape::Spinner, "Spinner"},
        {UiShape::Check, "Check"},
        {UiShape::Close, "Close"},
        {UiShape::SoundOn, "SoundOn"},
        {UiShape::SoundOff, "SoundOff"},
        {UiShape::MusicOn, "MusicOn"},
        {UiShape::MusicOff, "MusicOff"},
        {UiShape::Sword, "Sword"},
        {UiShape::Gem, "Gem"},
    };
};
