/*
 * Small helpers that start an effect at a place and restore an animator's parameters.
 */
#include "feedback/extension_methods.h"

#include "platform/scene/anim/animator.h"
#include "platform/scene/game_object.h"
#include "platform/scene/particles/particle_effect.h"

ParticleEffect& ExtensionMethods::PlayAtPosition(ParticleEffect& particleSystem, glm::vec3 position) {
    // Moved before it is played, so the effect starts from the new place.
    particleSystem.transform().SetPosition(position);
    particleSystem.Play();
    return particleSystem;
}

void ExtensionMethods::ResetParameters(Animator& animator) {
    for (auto& p : animator.parameters)
        if (p.kind != AnimatorParameterKind::Trigger) p.value = p.defaultValue;
}
