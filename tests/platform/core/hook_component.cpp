/*
 * Registers HookComponent under its own name through a namespace-scope object, during static
 * initialisation.
 */
#include "platform/core/hook_component.h"

#include "platform/scene/type_registration.h"
#include "test_types.h"

namespace {
const TestTypes kHookComponentTypes([](TypeRegistry& r) { r.Component<HookComponent, Component>("HookComponent"); });
}  // namespace
