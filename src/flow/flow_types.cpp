#include "flow/flow_types.h"

#include "flow/level_manager.h"
#include "platform/scene/type_registration.h"

void RegisterFlowTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // The level manager starts first; the flow controller (ui) starts last, after every listener registered.
    r.Component<LevelManager, Component>("LevelManager", -100);
}
