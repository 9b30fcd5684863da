#pragma once
#include "platform/scene/component.h"

// A zone at the end of the track that the runner passes through without consequence: a run
// is won at the finish piece or on a multiplier step, never here.
class VictoryTrigger : public Component {};
