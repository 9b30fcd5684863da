#pragma once
#include "platform/component.h"

// Initialises the analytics SDK on each scene load.
class AnalyticsInit : public Component {
public:
    void Start() override;
};
