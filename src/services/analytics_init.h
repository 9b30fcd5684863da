#pragma once
#include "platform/scene/component.h"

// Initialises the analytics SDK on each scene load.
class AnalyticsInit : public Component {
public:
    void Start() override;
};
