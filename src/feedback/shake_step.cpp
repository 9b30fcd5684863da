/*
 * Moves a transform by one random step and counts the caller's duration down.
 */
#include "feedback/shake_step.h"

#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

void ShakeStep(Transform& shaken, glm::vec3 rest, float& duration, float amount, float decreaseFactor) {
    if (duration > 0.0f) {
        shaken.SetLocalPosition(rest + World::Current().random().InsideUnitSphere() * amount);
        // A factor of 2 spends a duration of 1 in half a second.
        duration -= Time::deltaTime() * decreaseFactor;
    } else {
        // The last countdown can end below zero.
        duration = 0.0f;
        shaken.SetLocalPosition(rest);
    }
}
