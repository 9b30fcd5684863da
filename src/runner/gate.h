#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/ref.h"
#include "runner/gate_config.h"

class MeshRenderer;
class TweenPlayer;
class TextLabel;
class GateStickman;
class MaterialsData;

// One gate of a group: two posts, a gradient plane, a stickman and its level label. The label
// says at a glance whether the runner beats the gate now: its colour and a check or cross
// badge follow the runner's level as it changes.
class Gate : public Component {
public:
    Ref<MeshRenderer> left;
    Ref<MeshRenderer> right;
    Ref<MeshRenderer> gradient;
    Ref<TweenPlayer> tweenLevel;
    glm::vec3 offset{0.0f};
    Ref<GateStickman> gateStickman;
    Ref<TextLabel> levelLabel;
    Ref<Transform> levelParent;
    GateConfig config;
    int32_t currentLevel = 0;
    Ref<TweenPlayer> tweenScale;
    Ref<TextLabel> cueLabel;                         // the badge beside the number
    glm::vec4 beatColor{0.49f, 1.0f, 0.58f, 1.0f};   // the number while the runner beats the gate
    glm::vec4 loseColor{1.0f, 0.42f, 0.42f, 1.0f};   // the number while the gate would win

    // Whether the runner's current level beats this gate's.
    bool Beatable() const;

    void Start() override;
    void Update() override;
    void Setup(const GateConfig& gateConfig, const MaterialsData& materialsData, float size, bool forceValues);
    void SetupColors(const GateConfig& gate, const MaterialsData& data, float gateSize);
    void Activate();
    void Victory();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    void FollowStickman();
    void ShowCue();
};
