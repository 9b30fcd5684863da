#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"

class ParticleEffect;

// Plays the confetti burst wherever it is asked.
class EffectsController : public SceneSingleton<EffectsController> {
public:
    Ref<ParticleEffect> confettiFx;
    void PlayConfettiExplosion(glm::vec3 position);
    static void Describe(Fields& f);
};
