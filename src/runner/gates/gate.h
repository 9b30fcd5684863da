#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "runner/gates/gate_config.h"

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
    // Radius around the gate that holds its stickman and number, for the sight test (metres).
    static constexpr float kSightRadius = 6.0f;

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
    Ref<TextLabel> cueLabel;
    glm::vec4 beatColor{0.49f, 1.0f, 0.58f, 1.0f};
    glm::vec4 loseColor{1.0f, 0.42f, 0.42f, 1.0f};

    // The one rule of a fight: a runner of `runnerLevel` beats this gate, and takes its level,
    // when the gate's level is not above its own; otherwise the runner dies.
    bool BeatenBy(int32_t runnerLevel) const { return runnerLevel >= currentLevel; }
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
    // Shrinks a long number to the gate's width, its badge beside it, so the numbers of a row
    // never run into each other.
    void FitLabel(float gateSize);

    float labelEm_ = 0.0f;  // the number's authored size, metres; 0 until first fitted
    float cueEm_ = 0.0f;    // the badge's authored size, metres
    float cueRise_ = 0.0f;  // metres the badge stands above the number's middle
};
