// Draws the web page's app icons at build time: a stickman running through a blue gate on the
// road, under the game's sky. Each size is drawn at its own resolution, edges anti-aliased.
//   draw-icons OUT_DIR
// writes icon-192.png, icon-512.png (the manifest's), icon-maskable-512.png (the picture kept
// inside the middle 80% that launchers may crop to a circle) and apple-touch-icon.png (180).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/image_file.h"

namespace {
// Distances to shapes in icon units: the icon spans [0, 1] on both axes, y down.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float t = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * t) - radius;
}

float Box(glm::vec2 p, glm::vec2 low, glm::vec2 high) {
    const glm::vec2 centre = (low + high) * 0.5f, half = (high - low) * 0.5f;
    const glm::vec2 d = glm::abs(p - centre) - half;
    return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

// The road: a trapezoid narrowing towards the horizon.
float Road(glm::vec2 p) {
    const float horizon = 0.42f;
    if (p.y < horizon) return horizon - p.y;
    const float t = (p.y - horizon) / (1.0f - horizon);
    const float half = 0.06f + 0.42f * t;
    return std::abs(p.x - 0.5f) - half;
}

float Stickman(glm::vec2 p) {
    float d = glm::length(p - glm::vec2(0.5f, 0.50f)) - 0.055f;  // head
    const glm::vec2 neck(0.5f, 0.56f), hip(0.5f, 0.71f);
    d = std::min(d, Segment(p, neck, hip, 0.030f));
    d = std::min(d, Segment(p, glm::vec2(0.5f, 0.60f), glm::vec2(0.40f, 0.67f), 0.024f));  // arms, mid-swing
    d = std::min(d, Segment(p, glm::vec2(0.5f, 0.60f), glm::vec2(0.61f, 0.55f), 0.024f));
    d = std::min(d, Segment(p, hip, glm::vec2(0.42f, 0.84f), 0.028f));  // legs, mid-stride
    d = std::min(d, Segment(p, hip, glm::vec2(0.59f, 0.82f), 0.028f));
    return d;
}

struct Layer {
    float distance;
    glm::vec4 colour;  // straight alpha
};

glm::vec3 Sky(float y) {
    const glm::vec3 top(0.31f, 0.64f, 0.93f), bottom(0.75f, 0.91f, 0.98f);
    return glm::mix(top, bottom, std::clamp(y / 0.6f, 0.0f, 1.0f));
}

// `inset` shrinks the picture towards the middle (the maskable icon's safe zone).
std::vector<uint8_t> Draw(int size, float inset) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    const float pixel = 1.0f / static_cast<float>(size) / (1.0f - 2.0f * inset);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 screen((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                                   (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
            const glm::vec2 p = (screen - glm::vec2(inset)) / (1.0f - 2.0f * inset);
            glm::vec3 colour = Sky(p.y);
            const Layer layers[] = {
                {Road(p), {0.96f, 0.94f, 0.88f, 1.0f}},
                {Box(p, {0.27f, 0.40f}, {0.73f, 0.70f}), {0.20f, 0.52f, 1.0f, 0.45f}},  // the gate's plane
                {Box(p, {0.23f, 0.30f}, {0.29f, 0.74f}) - 0.008f, {0.13f, 0.22f, 0.42f, 1.0f}},  // its posts
                {Box(p, {0.71f, 0.30f}, {0.77f, 0.74f}) - 0.008f, {0.13f, 0.22f, 0.42f, 1.0f}},
                {Box(p, {0.23f, 0.28f}, {0.77f, 0.34f}) - 0.008f, {0.13f, 0.22f, 0.42f, 1.0f}},  // its top bar
                {Stickman(p) - 0.018f, {0.13f, 0.22f, 0.42f, 1.0f}},  // an outline, as the game's labels have
                {Stickman(p), {1.0f, 1.0f, 1.0f, 1.0f}},
            };
            for (const Layer& layer : layers) {
                const float cover = std::clamp(0.5f - layer.distance / pixel, 0.0f, 1.0f) * layer.colour.a;
                colour = glm::mix(colour, glm::vec3(layer.colour), cover);
            }
            uint8_t* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f));
            out[3] = 255;
        }
    }
    return rgba;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-icons OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct Icon {
        const char* name;
        int size;
        float inset;
    };
    constexpr Icon kIcons[] = {{"icon-192.png", 192, 0.0f},
                               {"icon-512.png", 512, 0.0f},
                               {"icon-maskable-512.png", 512, 0.1f},
                               {"apple-touch-icon.png", 180, 0.0f}};
    for (const Icon& icon : kIcons)
        if (!ImageFile::SavePng(dir + "/" + icon.name, icon.size, icon.size, Draw(icon.size, icon.inset))) return 1;
    return 0;
}
