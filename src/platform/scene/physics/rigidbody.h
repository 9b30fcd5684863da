#pragma once
#include "platform/scene/component.h"

// Marks an object (and the colliders below it) as moving: trigger contacts are looked for
// only between pairs where at least one collider belongs to a Rigidbody.
class Rigidbody : public Component {};
