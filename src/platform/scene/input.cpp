/*
 * Looks the current engine up on each call, keeping nothing itself.
 */
#include "platform/scene/input.h"

#include "platform/scene/engine.h"

const InputState& Input::State() { return Engine::Current().input(); }
