#pragma once
#include "platform/component.h"

// A placeholder the play screen carries; it has no behaviour of its own.
class LevelProgressionWidget : public Component {};
