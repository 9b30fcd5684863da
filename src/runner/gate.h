#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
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
    // Radius around the gate that holds its stickman and number, for the sight test (metres).
    static constexpr float kSightRadius = 6.0f;

    Ref<MeshRenderer> left;  // the left post, painted in the side's tower material
    Ref<MeshRenderer> right;  // the right post; takes the left post's scale
    Ref<MeshRenderer> gradient;  // the plane between the posts, hidden once the runner passes
    Ref<TweenPlayer> tweenLevel;  // played when the runner beats the gate
    glm::vec3 offset{0.0f};  // not read by the gate; kept so authored gates load
    Ref<GateStickman> gateStickman;  // the figure standing in the gate
    Ref<TextLabel> levelLabel;  // shows the gate's level, coloured by whether the runner beats it
    // Holds the level label; follows the figure's level locator, hidden until setup.
    Ref<Transform> levelParent;
    GateConfig config;  // side and level offset, given by the group at setup
    int32_t currentLevel = 0;  // the level the runner must reach to beat the gate, 1 ... 9999999 once set up
    Ref<TweenPlayer> tweenScale;  // grows the gate by 0.5 % per level at setup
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
    // Shrinks a long number to the gate's width, its badge beside it, so the numbers of a row
    // never run into each other.
    void FitLabel(float gateSize);

    float labelEm_ = 0.0f;  // the number's authored size, metres; 0 until first fitted
    float cueEm_ = 0.0f;    // the badge's authored size, metres
    float cueRise_ = 0.0f;  // metres the badge stands above the number's middle
};
