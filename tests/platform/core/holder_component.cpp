/*
 * Registers HolderComponent as "TestHolder" through a namespace-scope object, during static
 * initialisation.
 */
#include "platform/core/holder_component.h"

#include "platform/scene/type_registration.h"
#include "test_types.h"

namespace {
const TestTypes kHolderComponentTypes([](TypeRegistry& r) { r.Component<HolderComponent, Component>("TestHolder"); });
}  // namespace
