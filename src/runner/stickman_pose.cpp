#include "runner/stickman_pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/scene/anim/animator.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"

namespace {
// Angles are Euler radians in the joint's rest frame. Limbs hang along -y, so a negative x
// swings an arm or a thigh forward, a positive x bends a knee back and a negative x on a
// forearm bends the elbow; a positive z turns a hanging limb towards +x (the right side).
// A cape hangs like a limb: a positive x lifts it behind the back.
enum Joint { kHips, kSpine, kHead, kUpperArmL, kLowerArmL, kUpperArmR, kLowerArmR, kUpperLegL, kLowerLegL, kUpperLegR, kLowerLegR, kCape };
constexpr int kJoints = StickmanPose::kJointCount;
constexpr float kPi = glm::pi<float>();
constexpr float kTau = 2.0f * kPi;
constexpr float kBounceDuration = 0.22f;  // seconds of the bounce after a fall

// A default Pose is the rest pose, so the builders below set only the joints that differ from it.
struct Pose {
    std::array<glm::vec3, kJoints> angles{};
    glm::vec3 lift{0.0f};  // of the hips
};

Pose Mix(const Pose& a, const Pose& b, float w) {
    Pose p;
    for (int i = 0; i < kJoints; ++i) p.angles[i] = glm::mix(a.angles[i], b.angles[i], w);
    p.lift = glm::mix(a.lift, b.lift, w);
    return p;
}

// 0 before a0, up to 1 by a1, down again from b0 to b1.
float Window(float t, float a0, float a1, float b0, float b1) {
    // When a1 equals b0 the weight peaks without holding: for 0, 0.1, 0.1, 0.17 it is 0.5 at 0.05
    // s, 1 at 0.1 s and 0 from 0.17 s on.
    return glm::smoothstep(a0, a1, t) * (1.0f - glm::smoothstep(b0, b1, t));
}

// Moves at a steady rate and lands exactly on the target, however long the frame. At rate 5 a
// weight goes from 0 to 1 in 0.2 s.
float Approach(float value, float target, float rate, float dt) {
    float step = rate * dt;
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

struct RunStyle {
    float cadence;   // times the authored cadence
    float stride;    // thigh swing
    float knee;      // extra knee bend in the swing
    float armSwing;
    // Radians; negative, since that is the direction in which a forearm bends.
    float elbow;
    float armOut;
    // Forward pitch of the spine; the head takes back 0.6 of it.
    float lean;
    float bob;
    // Yaw of the hips to each side; the spine turns against it.
    float twist;
};
// RunningAnimationType 0: a jog; 1: a sprint with long strides and a deep lean; 2: a heavy run
// with the arms held wide (big bodies and weapons). Fractions blend neighbours.
constexpr RunStyle kRunStyles[] = {
    {1.0f, 0.62f, 1.25f, 0.85f, -1.35f, 0.14f, 0.16f, 0.07f, 0.14f},
    {1.15f, 0.78f, 1.55f, 1.1f, -1.5f, 0.08f, 0.34f, 0.09f, 0.2f},
    {0.88f, 0.58f, 1.1f, 0.55f, -1.05f, 0.36f, 0.12f, 0.075f, 0.1f},
};

RunStyle StyleAt(float type) {
    constexpr int last = static_cast<int>(std::size(kRunStyles)) - 1;
    float x = std::clamp(type, 0.0f, static_cast<float>(last));
    // Capped one below the last style so that i + 1 exists: type 2 becomes i = 1 with weight 1,
    // and type 1.5 gives a cadence of 1.015.
    int i = std::min(static_cast<int>(x), last - 1);
    float w = x - static_cast<float>(i);
    const RunStyle& a = kRunStyles[i];
    const RunStyle& b = kRunStyles[i + 1];
    auto m = [w](float p, float q) { return p + (q - p) * w; };
    // Filled by position: the order must follow the fields of RunStyle, and because they are all
    // floats a swapped pair would still compile.
    return {m(a.cadence, b.cadence), m(a.stride, b.stride), m(a.knee, b.knee),   m(a.armSwing, b.armSwing), m(a.elbow, b.elbow),
            m(a.armOut, b.armOut),   m(a.lean, b.lean),     m(a.bob, b.bob),     m(a.twist, b.twist)};
}

// One breath takes about 2.9 s. The arms hang slightly away from the body and widen as it rises.
Pose Idle(float time) {
    Pose p;
    float breath = std::sin(kTau * 0.35f * time);
    p.lift.y = 0.012f * breath;
    p.angles[kSpine].x = -0.03f * breath;
    p.angles[kHead].x = 0.02f * breath;
    p.angles[kUpperArmL] = {0.0f, 0.0f, -0.14f - 0.03f * breath};
    p.angles[kUpperArmR] = {0.0f, 0.0f, 0.14f + 0.03f * breath};
    p.angles[kLowerArmL].x = -0.2f;
    p.angles[kLowerArmR].x = -0.2f;
    p.angles[kUpperLegL].z = -0.05f;
    p.angles[kUpperLegR].z = 0.05f;
    return p;
}

// An enemy waiting in its gate: fists up, legs wide, bouncing on its toes.
Pose Guard(float time) {
    Pose p;
    float bounce = std::sin(kTau * 1.6f * time);
    p.lift.y = -0.07f + 0.025f * bounce;
    p.angles[kSpine].x = 0.14f;
    // Takes back most of the spine's forward lean, so the face stays up.
    p.angles[kHead].x = -0.1f;
    p.angles[kUpperArmL] = {-0.8f, 0.0f, -0.32f};
    // The bounce enters the two forearms with opposite signs, so the fists move in turn.
    p.angles[kLowerArmL] = {-1.95f + 0.1f * bounce, 0.0f, 0.0f};
    p.angles[kUpperArmR] = {-0.8f, 0.0f, 0.32f};
    p.angles[kLowerArmR] = {-1.95f - 0.1f * bounce, 0.0f, 0.0f};
    p.angles[kUpperLegL] = {-0.22f, 0.0f, -0.24f};
    p.angles[kLowerLegL].x = 0.42f;
    p.angles[kUpperLegR] = {-0.22f, 0.0f, 0.24f};
    p.angles[kLowerLegR].x = 0.42f;
    return p;
}

// A full turn of the phase is two steps. At a quarter turn the left thigh is fully forward and the
// right fully back; a jog then lifts the hips by 0.07 - 0.06 = 0.01, against -0.06 at phase 0.
Pose Run(float phase, const RunStyle& s) {
    Pose p;
    float sw = std::sin(phase);
    float cw = std::cos(phase);
    // Highest in the flight between steps, lowest as a foot lands.
    p.lift.y = s.bob * std::abs(sw) - 0.06f;
    p.angles[kUpperLegL].x = -s.stride * sw;
    p.angles[kUpperLegR].x = s.stride * sw;
    // The knee folds while the leg swings through (the thigh moving forward).
    p.angles[kLowerLegL].x = 0.2f + s.knee * std::max(0.0f, cw);
    p.angles[kLowerLegR].x = 0.2f + s.knee * std::max(0.0f, -cw);
    // Each arm swings against the leg on its own side.
    p.angles[kUpperArmL] = {s.armSwing * sw, 0.0f, -s.armOut};
    p.angles[kUpperArmR] = {-s.armSwing * sw, 0.0f, s.armOut};
    p.angles[kLowerArmL].x = s.elbow - 0.25f * std::max(0.0f, -sw);
    p.angles[kLowerArmR].x = s.elbow - 0.25f * std::max(0.0f, sw);
    p.angles[kHips].y = s.twist * sw;
    // The spine undoes the hips' turn and goes beyond it, and the head turns back again: 1 - 1.8 +
    // 0.7 leaves about -0.1 of the twist, so the face points nearly straight ahead.
    p.angles[kSpine] = {s.lean, -1.8f * s.twist * sw, 0.0f};
    p.angles[kHead] = {-0.6f * s.lean, 0.7f * s.twist * sw, 0.0f};
    // Twice the phase makes the cape flutter once per step instead of once per cycle.
    p.angles[kCape].x = 0.4f + 0.08f * std::sin(2.0f * phase);
    return p;
}

// Draws back until 0.1 s, strikes by 0.17 s, holds to 0.26 s and lets go by 0.4 s. Legs and hips
// stay as in the base pose, so a punch can be thrown while running.
Pose Punch(const Pose& base, float t) {
    Pose p = base;
    float wind = Window(t, 0.0f, 0.1f, 0.1f, 0.17f);
    float hit = Window(t, 0.1f, 0.17f, 0.26f, 0.4f);
    // Between 0.1 and 0.17 s the two weights add up to 1, so the arm goes straight from drawn back
    // to outstretched without passing through rest.
    p.angles[kUpperArmR] = wind * glm::vec3(0.6f, 0.0f, 0.25f) + hit * glm::vec3(-1.6f, 0.0f, -0.12f);
    p.angles[kLowerArmR] = wind * glm::vec3(-2.1f, 0.0f, 0.0f) + hit * glm::vec3(-0.1f, 0.0f, 0.0f);
    p.angles[kUpperArmL] = {-0.75f, 0.0f, -0.3f};
    p.angles[kLowerArmL] = {-1.9f, 0.0f, 0.0f};
    // Added to the base spine, not put in its place, so the run's lean carries on through the
    // blow.
    p.angles[kSpine] = base.angles[kSpine] + glm::vec3(0.08f * wind + 0.22f * hit, 0.4f * wind - 0.5f * hit, 0.0f);
    return p;
}

Pose Swing(const Pose& base, float t) {
    Pose p = base;
    float wind = Window(t, 0.0f, 0.13f, 0.13f, 0.2f);
    float hit = Window(t, 0.13f, 0.2f, 0.28f, 0.4f);
    // The arm goes up overhead, then comes down in front; the spine arches back and folds forward
    // with it.
    p.angles[kUpperArmR] = wind * glm::vec3(-2.8f, 0.0f, 0.15f) + hit * glm::vec3(-0.85f, 0.0f, -0.15f);
    p.angles[kLowerArmR] = wind * glm::vec3(-0.6f, 0.0f, 0.0f) + hit * glm::vec3(-0.15f, 0.0f, 0.0f);
    p.angles[kUpperArmL] = {-0.4f, 0.0f, -0.5f};
    p.angles[kLowerArmL] = {-1.2f, 0.0f, 0.0f};
    p.angles[kSpine] = base.angles[kSpine] + glm::vec3(-0.18f * wind + 0.38f * hit, 0.2f * wind - 0.25f * hit, 0.0f);
    // The hips sink as the blow lands, which adds to whatever bob the run has at that moment.
    p.lift.y = base.lift.y - 0.07f * hit;
    return p;
}

// Arms thrown open in a V, a crouch, then a hop with the knees tucked.
Pose Merge(const Pose& base, float t) {
    Pose p = base;
    float open = Window(t, 0.0f, 0.18f, 0.42f, 0.65f);
    float crouch = Window(t, 0.06f, 0.18f, 0.2f, 0.27f);
    // The hop lasts from 0.22 to 0.58 s and is highest at 0.4 s. It begins before the crouch has
    // quite ended, so the two run into each other.
    float hop = std::sin(kPi * std::clamp((t - 0.22f) / 0.36f, 0.0f, 1.0f));
    p.angles[kUpperArmL] = {0.0f, 0.0f, -2.3f * open};
    p.angles[kUpperArmR] = {0.0f, 0.0f, 2.3f * open};
    p.angles[kLowerArmL] = {0.0f, 0.0f, -0.3f * open};
    p.angles[kLowerArmR] = {0.0f, 0.0f, 0.3f * open};
    p.angles[kSpine] = {-0.15f * open + 0.25f * crouch, 0.0f, 0.0f};
    p.angles[kHead] = {-0.25f * open, 0.0f, 0.0f};
    // Clears the twist that a running base pose leaves in the hips, so the jump faces straight
    // ahead.
    p.angles[kHips] = glm::vec3(0.0f);
    p.lift = {0.0f, 0.5f * hop - 0.14f * crouch, 0.0f};
    p.angles[kCape].x = 0.6f * hop;
    // Both legs get the same angles in place of the base's, which stops the stride during the
    // jump.
    for (Joint j : {kUpperLegL, kUpperLegR}) p.angles[j] = {-0.55f * hop - 0.45f * crouch, 0.0f, 0.0f};
    for (Joint j : {kLowerLegL, kLowerLegR}) p.angles[j] = {1.1f * hop + 0.9f * crouch, 0.0f, 0.0f};
    return p;
}

// An enemy flexes both arms at the runner, chin up; an ally waves with its right hand.
Pose Interact(const Pose& base, float t, bool enemy) {
    Pose p = base;
    if (enemy) {
        float pump = std::sin(kTau * 2.5f * t);
        // The side angles of the two arms are mirrored by their signs, so both flex at the same
        // moment.
        p.angles[kUpperArmL] = {-0.2f, 0.0f, -1.45f + 0.15f * pump};
        p.angles[kLowerArmL] = {0.0f, 0.0f, -1.75f - 0.25f * pump};
        p.angles[kUpperArmR] = {-0.2f, 0.0f, 1.45f - 0.15f * pump};
        p.angles[kLowerArmR] = {0.0f, 0.0f, 1.75f + 0.25f * pump};
        p.angles[kSpine] = {-0.14f, 0.0f, 0.0f};
        p.angles[kHead] = {-0.25f, 0.0f, 0.12f * std::sin(kTau * 1.25f * t)};
        p.lift.y = base.lift.y + 0.04f * std::abs(pump);
    } else {
        float wave = std::sin(kTau * 3.0f * t);
        // About 146 degrees from hanging, so the hand is above the head while the forearm swings
        // to wave.
        p.angles[kUpperArmR] = {-0.25f, 0.0f, 2.55f};
        p.angles[kLowerArmR] = {0.0f, 0.0f, 0.35f + 0.5f * wave};
        p.angles[kUpperArmL] = {0.0f, 0.0f, -0.18f};
        p.angles[kLowerArmL] = {-0.25f, 0.0f, 0.0f};
        p.angles[kSpine] = {0.0f, 0.0f, -0.08f};
        p.angles[kHead] = {0.0f, 0.0f, 0.15f};
        p.lift.y = base.lift.y + 0.04f * std::abs(std::sin(kTau * 1.5f * t));
    }
    return p;
}

// Flat on the back: arms thrown wide, one knee up, head rolled aside.
Pose Lying() {
    // Only arranges the limbs: tipping the figure onto its back is done by the fall angle in
    // Write.
    Pose p;
    p.angles[kUpperArmL] = {0.45f, 0.0f, -1.35f};
    p.angles[kLowerArmL] = {0.35f, 0.0f, 0.0f};
    p.angles[kUpperArmR] = {0.45f, 0.0f, 1.35f};
    p.angles[kLowerArmR] = {0.35f, 0.0f, 0.0f};
    p.angles[kUpperLegL] = {-0.15f, 0.0f, -0.22f};
    p.angles[kLowerLegL].x = 0.25f;
    p.angles[kUpperLegR] = {-0.6f, 0.0f, 0.12f};
    p.angles[kLowerLegR].x = 1.1f;
    p.angles[kHead] = {-0.25f, 0.45f, 0.0f};
    return p;
}
}  // namespace

void StickmanPose::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    CaptureRest();
}

void StickmanPose::CaptureRest() {
    // Listed in the order of Joint, since the index is what ties an angle to its joint.
    const Ref<Transform>* joints[kJointCount] = {&hips,      &spine,     &head,      &upperArmL, &lowerArmL, &upperArmR,
                                                 &lowerArmR, &upperLegL, &lowerLegL, &upperLegR, &lowerLegR, &cape};
    for (int i = 0; i < kJointCount; ++i) {
        Rest& r = rest_[static_cast<size_t>(i)];
        r.joint = *joints[i];
        // An unset joint stays empty in rest_ and Write passes over it, so a figure can do without
        // one.
        if (Transform* t = r.joint.TryGet()) {
            r.position = t->localPosition();
            r.rotation = t->localRotation();
        }
    }
    bodyRest_.joint = body;
    if (Transform* t = body.TryGet()) {
        bodyRest_.position = t->localPosition();
        bodyRest_.rotation = t->localRotation();
        bodyRestScale_ = t->localScale();
    }
    // From here on OnEnable may write a pose; before this there is no rest transform to write
    // from.
    restCaptured_ = true;
}

void StickmanPose::OnEnable() {
    // A body shown again starts clean, like its Animator, and poses from this frame on.
    Wake();
    move_ = Move::None;
    moveTime_ = 0.0f;
    deathTime_ = -1.0f;
    deathFromFlag_ = false;
    popTime_ = -1.0f;
    runWeight_ = 0.0f;
    snapStance_ = true;
    if (restCaptured_) Write(Pose{}.angles, glm::vec3(0.0f), 0.0f, 1.0f);
}

void StickmanPose::ReadTriggers(Animator& a) {
    if (a.ConsumeTrigger("LevelUp")) popTime_ = 0.0f;
    // Every trigger is consumed before any decision, even while dead, so an attack asked for
    // during death does not play after a revival.
    bool died = a.ConsumeTrigger("Death");
    bool merge = a.ConsumeTrigger("Merge");
    bool attack = a.ConsumeTrigger("Attack");
    bool interact = a.ConsumeTrigger("Interact");
    bool deadFlag = a.GetBool("IsDead");
    if (deathTime_ < 0.0f && (died || deadFlag)) {
        deathTime_ = 0.0f;
        // A death read from the flag alone ends when the flag clears. One started by the trigger
        // lasts until the body is enabled again.
        deathFromFlag_ = !died;
        move_ = Move::None;
    } else if (deathTime_ >= 0.0f && deathFromFlag_ && !deadFlag) {
        deathTime_ = -1.0f;  // revived
    }
    if (deathTime_ >= 0.0f) return;
    // When several arrive in one frame, merge wins over attack and attack over interact. A new
    // move replaces the running one and starts from its beginning.
    Move next = merge ? Move::Merge : attack ? Move::Attack : interact ? Move::Interact : Move::None;
    if (next == Move::None) return;
    move_ = next;
    moveTime_ = 0.0f;
    // Kept for the whole gesture, so a change of side halfway does not switch from flexing to
    // waving.
    moveAsEnemy_ = a.GetBool("IsEnemy");
}

void StickmanPose::ApplyTint(bool enemy) {
    // Remembered so that LateUpdate repaints only when the side changes, not each frame.
    tintedEnemy_ = enemy ? 1 : 0;
    for (const Ref<MeshRenderer>& part : tintParts)
        if (MeshRenderer* r = part.TryGet()) r->MaterialInstance().SetColor("_BaseColor", enemy ? enemyColor : allyColor);
    for (const Ref<MeshRenderer>& part : trimParts)
        if (MeshRenderer* r = part.TryGet()) r->MaterialInstance().SetColor("_BaseColor", enemy ? enemyTrimColor : allyTrimColor);
}

void StickmanPose::LateUpdate() {
    Animator* a = animator.TryGet();
    if (!a) return;
    // Tinted before the body may sleep, so its material copies are made as the level is built.
    const bool enemy = a->GetBool("IsEnemy");
    if ((enemy ? 1 : 0) != tintedEnemy_) ApplyTint(enemy);
    // Far from the camera the body only waits; it takes up its pose again once it comes near.
    const glm::mat4& world = transform().LocalToWorld();
    const float scale = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
    if (const double nap = Camera::FarNap(glm::vec3(world[3]), kSightRadius * scale)) {
        Sleep(nap);
        return;
    }
    const float dt = Time::deltaTime();
    ReadTriggers(*a);

    if (snapStance_) enemyWeight_ = enemy ? 1.0f : 0.0f;
    snapStance_ = false;
    enemyWeight_ = Approach(enemyWeight_, enemy ? 1.0f : 0.0f, 5.0f, dt);
    runWeight_ = Approach(runWeight_, a->GetBool("Running") ? 1.0f : 0.0f, 6.0f, dt);

    // Bodies whose Animator never set a speed run at the authored cadence.
    float speed = a->GetFloat("RunAnimationSpeed");
    if (speed <= 0.0f) speed = 1.0f;
    RunStyle style = StyleAt(a->GetFloat("RunningAnimationType"));
    if (runWeight_ > 0.0f) runPhase_ = std::fmod(runPhase_ + dt * kTau * runCadence * style.cadence * speed, kTau);
    idleTime_ = std::fmod(idleTime_ + dt, 100.0f);

    Pose pose = Mix(Mix(Idle(idleTime_), Guard(idleTime_), enemyWeight_), Run(runPhase_, style), runWeight_);

    if (move_ != Move::None) {
        moveTime_ += dt;
        if (move_ == Move::Attack) {
            Pose hit = attackStyle == AttackStyle::Swing ? Swing(pose, moveTime_) : Punch(pose, moveTime_);
            pose = Mix(pose, hit, Window(moveTime_, 0.0f, 0.05f, kAttackDuration - 0.1f, kAttackDuration));
            if (moveTime_ >= kAttackDuration) move_ = Move::None;
        } else if (move_ == Move::Merge) {
            pose = Mix(pose, Merge(pose, moveTime_), Window(moveTime_, 0.0f, 0.06f, kMergeDuration - 0.1f, kMergeDuration));
            if (moveTime_ >= kMergeDuration) move_ = Move::None;
        } else {
            Pose gesture = Interact(pose, moveTime_, moveAsEnemy_);
            pose = Mix(pose, gesture, Window(moveTime_, 0.0f, 0.12f, kInteractDuration - 0.2f, kInteractDuration));
            if (moveTime_ >= kInteractDuration) move_ = Move::None;
        }
    }

    float fall = 0.0f;
    if (deathTime_ >= 0.0f) {
        deathTime_ = std::min(deathTime_ + dt, 10.0f);
        // Tips over slowly, then fast; a small bounce where the back meets the ground.
        float f = std::clamp(deathTime_ / kFallDuration, 0.0f, 1.0f);
        float bounce = 0.12f * std::sin(kPi * std::clamp((deathTime_ - kFallDuration) / kBounceDuration, 0.0f, 1.0f));
        fall = -0.5f * kPi * f * f + bounce;
        pose = Mix(pose, Lying(), glm::smoothstep(0.0f, kFallDuration, deathTime_));
    }

    float popScale = 1.0f;
    if (popTime_ >= 0.0f) {
        popTime_ += dt;
        float p = std::clamp(popTime_ / kPopDuration, 0.0f, 1.0f);
        popScale = 1.0f + 0.28f * std::sin(kPi * p) * (1.0f - 0.4f * p);
        if (popTime_ >= kPopDuration) popTime_ = -1.0f;
    }
    Write(pose.angles, pose.lift, fall, popScale);
    // A body killed by its trigger lies still once it has landed: only OnEnable or a pop move it
    // again, so it looks at its triggers once a nap instead of writing the same pose every frame.
    if (deathTime_ >= kFallDuration + kBounceDuration && !deathFromFlag_ && popTime_ < 0.0f) Sleep(Camera::kFarNap);
}

void StickmanPose::Write(const std::array<glm::vec3, kJointCount>& angles, glm::vec3 lift, float fall, float popScale) {
    for (int i = 0; i < kJointCount; ++i) {
        const Rest& r = rest_[static_cast<size_t>(i)];
        Transform* t = r.joint.TryGet();
        if (!t) continue;
        // Starts from the stored rest rotation and not from the current one, so frames do not add
        // up and the joints cannot drift.
        t->SetLocalRotation(r.rotation * glm::quat(angles[static_cast<size_t>(i)]));
        // Only the hips are moved; the other joints get a rotation and keep their local positions.
        if (i == kHips) t->SetLocalPosition(r.position + lift);
    }
    if (Transform* t = bodyRest_.joint.TryGet()) {
        // Lying, the body's thickness would sink into the ground without the lift.
        float lying = std::clamp(-fall / (0.5f * kPi), 0.0f, 1.0f);
        // Scaled by how far the body has tipped: at 45 degrees it rises by half of bodyLift,
        // upright by nothing.
        t->SetLocalPosition(bodyRest_.position + glm::vec3(0.0f, bodyLift * lying, 0.0f));
        t->SetLocalRotation(bodyRest_.rotation * glm::angleAxis(fall, glm::vec3(1.0f, 0.0f, 0.0f)));
        // Multiplies the captured scale, so the figure returns to its own size after the pop,
        // whatever that size was.
        t->SetLocalScale(bodyRestScale_ * popScale);
    }
}

void StickmanPose::Describe(Fields& f) {
    f.Add("animator", &StickmanPose::animator)
        .Doc("drives the pose's run, attack, merge and death; empty: the Animator on this object")
        .Add("body", &StickmanPose::body)
        .Doc("the whole figure: lifted, turned and popped as one (its origin between the feet; the hips hang under it)")
        .Add("hips", &StickmanPose::hips)
        .Doc("joint; raised with the stride")
        .Add("spine", &StickmanPose::spine)
        .Doc("joint")
        .Add("head", &StickmanPose::head)
        .Doc("joint")
        .Add("upperArmL", &StickmanPose::upperArmL)
        .Doc("joint")
        .Add("lowerArmL", &StickmanPose::lowerArmL)
        .Doc("joint")
        .Add("upperArmR", &StickmanPose::upperArmR)
        .Doc("joint")
        .Add("lowerArmR", &StickmanPose::lowerArmR)
        .Doc("joint")
        .Add("upperLegL", &StickmanPose::upperLegL)
        .Doc("joint")
        .Add("lowerLegL", &StickmanPose::lowerLegL)
        .Doc("joint")
        .Add("upperLegR", &StickmanPose::upperLegR)
        .Doc("joint")
        .Add("lowerLegR", &StickmanPose::lowerLegR)
        .Doc("joint")
        .Add("cape", &StickmanPose::cape)
        .Doc("optional; hangs like a limb: a positive x lifts it behind the back")
        .Add("attackStyle", &StickmanPose::attackStyle)
        .Doc("Punch or Swing")
        .Add("runCadence", &StickmanPose::runCadence)
        .Doc("stride cycles per second at the animator's normal run speed")
        .Range(0, 1e6)
        .Add("bodyLift", &StickmanPose::bodyLift)
        .Doc("metres the body rises as it comes to lie, so it stays above the ground")
        .Add("tintParts", &StickmanPose::tintParts)
        .Doc("painted in the side's colour (set when IsEnemy changes)")
        .Add("allyColor", &StickmanPose::allyColor)
        .Doc("tintParts on the ally side")
        .Add("enemyColor", &StickmanPose::enemyColor)
        .Doc("tintParts on the enemy side")
        .Add("trimParts", &StickmanPose::trimParts)
        .Doc("painted in the side's trim colour")
        .Add("allyTrimColor", &StickmanPose::allyTrimColor)
        .Doc("trimParts on the ally side")
        .Add("enemyTrimColor", &StickmanPose::enemyTrimColor)
        .Doc("trimParts on the enemy side");
}
