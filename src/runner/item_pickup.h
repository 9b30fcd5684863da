#pragma once
#include <cstdint>

#include "platform/scene/component.h"

// A pickup on the track worth `level` levels; the runner's contact handling consumes it.
class ItemPickup : public Component {
public:
    int32_t level = 1;
    static void Describe(Fields& f);
};
