/*
 * Looks up the current engine's input anew on each call.
 */
#include "platform/input.h"

#include "platform/engine.h"

const InputState& Input::State() { return Engine::Current().input(); }
