/*
 * Forwards the component's Start to the analytics service's initialisation.
 */
#include "services/analytics_init.h"

#include "platform/scene/services/analytics_service.h"

void AnalyticsInit::Start() { AnalyticsService::Initialize(); }
