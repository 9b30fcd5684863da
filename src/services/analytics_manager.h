#pragma once
#include "platform/scene/singleton.h"

// Reports level progression to the analytics service (and completion to the social one).
class AnalyticsManager : public Manager<AnalyticsManager> {
public:
    void RegisterStart(int level);
    void RegisterFail(int level);
    void RegisterCompletion(int level);
};
