/*
 * Adds the two managers and the analytics starter to the type registry, each under a text name
 * equal to its class name.
 */
#include "services/services_types.h"

#include "platform/scene/type_registration.h"
#include "services/analytics_init.h"
#include "services/analytics_manager.h"
#include "services/social_manager.h"

void RegisterServicesTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Component<AnalyticsManager, Component>("AnalyticsManager");
    r.Component<SocialManager, Component>("SocialManager");
    r.Component<AnalyticsInit, Component>("AnalyticsInit");
}
