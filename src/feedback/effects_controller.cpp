/*
 * Plays confetti by moving one shared effect, so each new request takes the same effect to its own
 * position.
 */
#include "feedback/effects_controller.h"

#include "feedback/extension_methods.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/reference_codec.h"

void EffectsController::PlayConfettiExplosion(glm::vec3 position) { ExtensionMethods::PlayAtPosition(*confettiFx, position); }

void EffectsController::Describe(Fields& f) { f.Add("confettiFx", &EffectsController::confettiFx)
        .Doc("the burst moved to wherever it is asked and played"); }
