#pragma once
// How one mesh draw is shaded: what a renderer component makes of its authored Material
// (whose ShadingMode it shares) for the frame. Colours are sRGB values used as they are.
#include <glm/glm.hpp>

#include "platform/render/material.h"

struct DrawMaterial {
    // Lit: wrap lighting, ambient and a soft rim. Unlit: flat `color`. Gradient: `color` at the
    // top (uv.y = 1) to `color2` at the bottom, unlit.
    ShadingMode shading = ShadingMode::Lit;
    glm::vec4 color{1.0f};   // "_BaseColor"
    glm::vec4 color2{1.0f};  // "_ColorDim"
    float emission = 0.0f;   // 0..1: blends the result towards white (flashes)
    bool transparent = false;
    bool fog = true;
};
