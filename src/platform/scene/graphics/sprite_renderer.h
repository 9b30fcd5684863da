#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/tween/color_target.h"
#include "platform/scene/ui/enabled_registry.h"

class Engine;

// A flat coloured quad in the world (1 x 1 in its object's XY plane), always translucent-capable.
class SpriteRenderer : public Component, public ColorTarget {
public:
    glm::vec4 color{1.0f};
    bool faceCamera = false;

    glm::vec4 GetTweenColor() const override { return color; }
    void SetTweenColor(glm::vec4 c) override { color = c; }
    ~SpriteRenderer() override;
    void OnEnable() override;
    void OnDisable() override;
    // The enabled sprites of `engine`, for the renderer.
    template <class F>
    static void ForEachEnabled(const Engine& engine, F&& visit) {
        Registry(engine).ForEach(visit);
    }
    static void Describe(Fields& f);

private:
    static EnabledRegistry<SpriteRenderer>& Registry(const Engine& engine);
    EnabledRegistry<SpriteRenderer>::Slot registrySlot_;
};
