/*
 * Declares the component that ties one gate's renderers, tweens, label and stickman to its
 * configuration and level number.
 */
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "gates/gate_config.h"
#include "platform/component.h"
#include "platform/ref.h"

// These types appear only inside Ref or as references, so a declaration is enough; GateConfig is
// held by value and needs its full header.
class MeshRenderer;
class TweenPlayer;
class TextLabel;
class GateStickman;
class MaterialsData;

// One gate of a group: two posts, a gradient plane, a stickman and its level label.
class Gate : public Component {
public:
    Ref<MeshRenderer> left;
    Ref<MeshRenderer> right;
    Ref<MeshRenderer> gradient;
    Ref<TweenPlayer> tweenLevel;
    // Zeroed explicitly, since a default-constructed glm vector may hold garbage.
    glm::vec3 offset{0.0f};
    Ref<GateStickman> gateStickman;
    Ref<TextLabel> levelLabel;
    Ref<Transform> levelParent;
    GateConfig config;
    int32_t currentLevel = 0;
    Ref<TweenPlayer> tweenScale;

    void Start() override;
    void Update() override;
    // Both sources are const, so setting up a gate cannot alter the shared materials data.
    void Setup(const GateConfig& gateConfig, const MaterialsData& materialsData, float size, bool forceValues);
    void SetupColors(const GateConfig& gate, const MaterialsData& data, float gateSize);
    void Activate();
    void Victory();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    void FollowStickman();
};
