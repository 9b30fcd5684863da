#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/ui/enabled_registry.h"

class Engine;

// The root of a UI tree: it covers the whole screen. The tree is laid out for a reference
// resolution and scaled to the screen by a factor that blends the width and height ratios in
// log space (match 0: follow the width, 1: the height), so at 0.5 a screen twice as wide and
// half as high as the reference keeps a factor of 1.
class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    bool expand = false;
    float landscapeHeight = 0.0f;
    int32_t sortOrder = 0;

    ~Canvas() override;

    // Pixels per canvas unit on the running engine's screen.
    float ScaleFactor() const;
    float ScaleFactorFor(glm::ivec2 screen) const;
    // The canvas in canvas units.
    glm::vec2 SizeFor(glm::ivec2 screen) const;

    // The enabled canvases of `engine`, lowest sort order first; equal orders keep the order in
    // which they were enabled (scene order for a loaded scene).
    template <class F>
    static void ForEachInDrawOrder(const Engine& engine, F&& visit) {
        EnabledRegistry<Canvas>& all = Registry(engine);
        all.Sort([](const Canvas& a, const Canvas& b) { return a.sortOrder < b.sortOrder; });
        all.ForEach(visit);
    }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields& f);

private:
    static EnabledRegistry<Canvas>& Registry(const Engine& engine);
    EnabledRegistry<Canvas>::Slot registrySlot_;
};
