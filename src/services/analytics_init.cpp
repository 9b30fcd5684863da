/*
 * Initialises the analytics service when the component starts.
 */
#include "services/analytics_init.h"

#include "platform/services/analytics_service.h"

void AnalyticsInit::Start() { AnalyticsService::Initialize(); }
