#pragma once
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Animator;
class MeshRenderer;

// Punch: a right jab. Swing: an overhead chop for a body that holds a weapon in its right hand.
enum class AttackStyle { Punch, Swing };
template <>
struct EnumNames<AttackStyle> {
    static constexpr std::pair<AttackStyle, std::string_view> values[] = {{AttackStyle::Punch, "Punch"},
                                                                          {AttackStyle::Swing, "Swing"}};
};

// Poses a body built of primitives from its Animator every frame: breathing, the run cycle,
// the gate stance (enemy guard or relaxed ally), one-shot moves on the triggers, the fall on
// death and a pop on every level gained. The joints' rest pose is what they hold on Awake;
// every frame writes rest times the pose, so nothing drifts.
class StickmanPose : public Component {
public:
    static constexpr float kAttackDuration = 0.4f;
    static constexpr float kMergeDuration = 0.7f;
    static constexpr float kInteractDuration = 1.0f;
    static constexpr float kFallDuration = 0.45f;
    static constexpr float kPopDuration = 0.25f;
    // Hips, spine, head, four arm and four leg joints, the cape.
    static constexpr int kJointCount = 12;
    // Radius of a sphere around the object that holds the whole body at scale 1, any pose.
    static constexpr float kSightRadius = 3.0f;

    Ref<Animator> animator;
    Ref<Transform> body;
    Ref<Transform> hips;
    Ref<Transform> spine;
    Ref<Transform> head;
    Ref<Transform> upperArmL;
    Ref<Transform> lowerArmL;
    Ref<Transform> upperArmR;
    Ref<Transform> lowerArmR;
    Ref<Transform> upperLegL;
    Ref<Transform> lowerLegL;
    Ref<Transform> upperLegR;
    Ref<Transform> lowerLegR;
    Ref<Transform> cape;
    AttackStyle attackStyle = AttackStyle::Punch;
    float runCadence = 1.6f;
    float bodyLift = 0.15f;
    std::vector<Ref<MeshRenderer>> tintParts;
    glm::vec4 allyColor{0.24f, 0.48f, 1.0f, 1.0f};
    glm::vec4 enemyColor{1.0f, 0.29f, 0.29f, 1.0f};
    std::vector<Ref<MeshRenderer>> trimParts;
    glm::vec4 allyTrimColor{0.16f, 0.34f, 0.78f, 1.0f};
    glm::vec4 enemyTrimColor{0.78f, 0.18f, 0.18f, 1.0f};

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    static void Describe(Fields& f);

private:
    enum class Move { None, Attack, Merge, Interact };
    struct Rest {
        Ref<Transform> joint;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void CaptureRest();
    void ReadTriggers(Animator& a);
    void ApplyTint(bool enemy);
    void Write(const std::array<glm::vec3, kJointCount>& angles, glm::vec3 lift, float fall, float popScale);

    std::array<Rest, kJointCount> rest_;
    Rest bodyRest_;
    glm::vec3 bodyRestScale_{1.0f};
    bool restCaptured_ = false;

    Move move_ = Move::None;
    float moveTime_ = 0.0f;
    bool moveAsEnemy_ = false;
    float runPhase_ = 0.0f;
    float idleTime_ = 0.0f;
    float runWeight_ = 0.0f;
    float enemyWeight_ = 0.0f;
    float deathTime_ = -1.0f;  // below zero: alive
    bool deathFromFlag_ = false;
    float popTime_ = -1.0f;    // below zero: no pop playing
    int tintedEnemy_ = -1;     // -1: no tint applied yet
    bool snapStance_ = true;   // the first frame after showing takes the stance at once
};
