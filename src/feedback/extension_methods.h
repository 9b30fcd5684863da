#pragma once
#include <glm/glm.hpp>

class ParticleEffect;
class Animator;

// Helpers for particle effects and animators.
class ExtensionMethods {
public:
    // Moves the effect to a world position, starts it and returns it.
    static ParticleEffect& PlayAtPosition(ParticleEffect& particleSystem, glm::vec3 position);
    // Float, integer and bool parameters back to their defaults; triggers are left alone.
    static void ResetParameters(Animator& animator);
};
