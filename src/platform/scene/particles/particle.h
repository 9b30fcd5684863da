#pragma once
#include <glm/glm.hpp>

// One live particle of a ParticleEffect.
struct Particle {
    // What the renderer draws: world position, size, colour and the angle about the view axis
    // (radians).
    glm::vec3 position{0.0f};
    float size = 0.0f;
    glm::vec4 color{1.0f};
    float rotation = 0.0f;

    // Simulation state; in local simulation `simPosition` and `velocity` are in the effect's frame.
    glm::vec3 simPosition{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 tint{1.0f};  // the palette colour, times the colour over life
    float startSize = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    float spin = 0.0f;  // radians per second
    // The sideways sway of confetti: where in its circle it starts and how fast it goes round.
    float flutterPhase = 0.0f;
    float flutterRate = 0.0f;
};
