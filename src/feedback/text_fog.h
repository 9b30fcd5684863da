#pragma once
#include <cstdint>

#include "platform/core/ref.h"
#include "platform/render/ui_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/ui/enabled_registry.h"

class Engine;
class TextLabel;

// Fades its label out with distance from the camera, matching the scene's fog, and while it
// would cover the interface or a world label of a higher rank, so what the player must read
// (a control, a gate's number) is never hidden behind it.
class TextFog : public Component {
public:
    int32_t rank = 0;
    float fadeRate = 8.0f;
    Ref<Transform> claimDown;

    ~TextFog() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    // 0..1: how far the label has faded in because nothing it would cover is there.
    float clearance() const { return clear_; }

    static void Describe(Fields& f);

private:
    bool Blocked(const UiRect& at) const;
    static EnabledRegistry<TextFog>& Registry(const Engine& engine);

    Ref<TextLabel> text;
    float clear_ = 1.0f;
    bool placed_ = false;  // where it showed last is known
    UiRect shown_;         // where it showed last, screen pixels
    UiRect claimed_;       // what lower ranks keep clear of, screen pixels
    EnabledRegistry<TextFog>::Slot registrySlot_;  // in the registry while placed
};
