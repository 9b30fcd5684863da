#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"
#include "platform/scene/component.h"

enum class Hand : int32_t { RIGHT = 0, LEFT = 1 };
template <>
struct EnumNames<Hand> {
    static constexpr std::pair<Hand, std::string_view> values[] = {{Hand::RIGHT, "RIGHT"}, {Hand::LEFT, "LEFT"}};
};

// Marks an authored weapon object with the hand that holds it.
class Weapon : public Component {
public:
    Hand hand = Hand::RIGHT;
    static void Describe(Fields& f);
};
