#pragma once
#include "platform/scene/component.h"

// A zone beside the track that the runner passes through without consequence: a run is lost
// only in a fight, never here.
class FailTrigger : public Component {};
