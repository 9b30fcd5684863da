// The shipped bodies and the pose driver that moves them: sizes and stages, the run cycle,
// the one-shot moves, death, the level-up pop and the team tint.
#include "runner/stickman_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/engine_fixture.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "runner/player_body.h"
#include "ui/ui_types.h"

namespace stickman_pose_test {

// Stages run from 0 to 5, one prefab stage_N.json each. The stage test walks them in order, so a
// new stage has to be taller and bulkier than the one before.
constexpr int kStages = 6;
constexpr double kDt = 1.0 / 60.0;

// Capsules and cylinders are two units high before scaling, the other primitives one; the width is
// one for all of them here.
float HalfHeight(const MeshRenderer& r) { return r.mesh == "Capsule" || r.mesh == "Cylinder" ? 1.0f : 0.5f; }

// World bounds of every mesh under `root` (the corners of each primitive's unit box).
void Measure(const GameObject& root, glm::vec3& lo, glm::vec3& hi) {
    // Widens lo and hi and does not set them, so the caller starts with an inverted box, lo huge
    // and hi hugely negative.
    if (auto* r = root.GetComponent<MeshRenderer>()) {
        float h = HalfHeight(*r);
        const glm::mat4& m = root.transform().LocalToWorld();
        // The three bits of i choose the signs of x, y and z, which visits all eight corners: i =
        // 5 is binary 101 and gives +x, -y, +z.
        for (int i = 0; i < 8; ++i) {
            glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? h : -h, (i & 4) ? 0.5f : -0.5f);
            glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
    }
    // Stands outside the test for a renderer, so joints that have no mesh of their own still pass
    // the walk on to their children.
    for (const auto& c : root.children()) Measure(*c, lo, hi);
}

// The box volume of the body's own (team coloured) parts: its bulk without armour or weapon.
float Bulk(const StickmanPose& pose) {
    float v = 0.0f;
    for (const auto& part : pose.tintParts) {
        glm::vec3 s = part->transform().lossyScale();
        // The full height is twice the half height, so an unscaled cube counts 1 and an unscaled
        // capsule 2. Rounded shapes count as their boxes, which is enough to compare stages with
        // each other.
        v += s.x * s.y * s.z * 2.0f * HalfHeight(*part);
    }
    return v;
}

// Loads the shipped prefabs, so these tests judge the authored bodies together with the code that
// poses them. The game's component types are registered before the content is opened, ahead of any
// prefab that names them.
class StickmanPoseTest : public EngineFixture {
protected:
    StickmanPoseTest() {
        RegisterGameTypes();
        db = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine);
    }

    GameObject* Spawn(int stage, glm::vec3 at = glm::vec3(0.0f)) {
        GameObject* asset = db->LoadPrefab("prefabs/bodies/stage_" + std::to_string(stage) + ".json");
        return GameObject::Instantiate(*asset, at, glm::quat(1, 0, 0, 0));
    }
    static StickmanPose& Pose(GameObject* body) { return *body->GetComponent<StickmanPose>(); }
    static Animator& Anim(GameObject* body) { return *body->GetComponent<Animator>(); }
    // A joint's position in its body's own frame (bodies stand at different places).
    static glm::vec3 Local(GameObject* body, const Ref<Transform>& joint) {
        // Takes off the position but no rotation, which is enough because Spawn places each body
        // unrotated.
        return joint->position() - body->transform().position();
    }
    // Adding a half rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.5 s gives 30 frames.
    void Seconds(double s) { Frames(static_cast<int>(s / kDt + 0.5), kDt); }

    std::unique_ptr<ContentDb> db;
};

TEST_F(StickmanPoseTest, StagesStandOnTheGroundAndGrowStageByStage) {
    float lastHead = 0.0f, lastBulk = 0.0f;
    for (int stage = 0; stage < kStages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        GameObject* body = Spawn(stage);
        PlayerBody& pb = *body->GetComponent<PlayerBody>();
        // These references are followed below, so a prefab that lacks one ends the test here with
        // a clear message.
        ASSERT_TRUE(pb.head && pb.levelLocator && pb.animator);
        glm::vec3 lo(1e9f), hi(-1e9f);
        // Starts at the pose's body, not at the prefab's root, so meshes outside the rig do not
        // enter the bounds.
        Measure(Pose(body).body->gameObject(), lo, hi);
        EXPECT_NEAR(lo.y, 0.0f, 0.03f) << "the feet touch the ground and nothing sinks below it";
        if (stage == 0) {
            EXPECT_NEAR(hi.y, 2.0f, 0.12f) << "the first body is about two units tall";
        }
        float head = pb.head->position().y, bulk = Bulk(Pose(body));
        EXPECT_GT(head, lastHead) << "every stage stands taller";
        // Each stage needs over 15% more volume than the last. The first one passes against zero.
        EXPECT_GT(bulk, lastBulk * 1.15f) << "and is clearly bulkier";
        lastHead = head;
        lastBulk = bulk;
        EXPECT_NEAR(pb.levelLocator->position().y - hi.y, 0.6f, 0.15f) << "the level number floats over the head";
        EXPECT_EQ(Anim(body).GetFloat("RunningAnimationType"), pb.runningType) << "the body's run style is its default";
        EXPECT_EQ(Anim(body).GetFloat("RunAnimationSpeed"), 1.0f);
        EXPECT_FALSE(Pose(body).tintParts.empty());
        GameObject::Destroy(body);
        Frames(1);
    }
}

TEST_F(StickmanPoseTest, RunningSwingsTheLegsInTurnAtTheAnimatorSpeed) {
    // Sign changes of the left knee's forward offset over two seconds, per authored stride:
    // two per stride at speed 1.
    auto crossings = [this](float speed) {
        GameObject* body = Spawn(0);
        Anim(body).SetBool("Running", true);
        Anim(body).SetFloat("RunAnimationSpeed", speed);
        Seconds(0.5);  // blends into the run
        StickmanPose& pose = Pose(body);
        int count = 0;
        float last = 0.0f;
        float opposite = 0.0f;
        for (int i = 0; i < 120; ++i) {
            Frames(1, kDt);
            // The knee's z relative to its own hip joint, positive when the leg swings forward.
            // Taking the difference leaves out any movement of the whole body.
            float left = Local(body, pose.lowerLegL).z - Local(body, pose.upperLegL).z;
            float right = Local(body, pose.lowerLegR).z - Local(body, pose.upperLegR).z;
            // The first sample has no earlier one to compare with, and last is still 0 then.
            if (last != 0.0f && (left > 0.0f) != (last > 0.0f)) ++count;
            last = left;
            // The product is negative while the knees are on opposite sides, and its minimum keeps
            // the clearest such moment.
            opposite = std::min(opposite, left * right);
        }
        EXPECT_LT(opposite, -0.01f) << "one knee ahead while the other is behind";
        // The 120 frames last two seconds, so this is the number of strides at speed 1. The result
        // is crossings per authored stride: 2 at full speed, and 1 at half speed because half as
        // many strides fit in.
        float strides = 2.0f * pose.runCadence;  // stage 0 runs the jog, at the authored cadence
        GameObject::Destroy(body);
        Frames(1);
        return static_cast<float>(count) / strides;
    };
    EXPECT_NEAR(crossings(1.0f), 2.0f, 0.25f);
    EXPECT_NEAR(crossings(0.5f), 1.0f, 0.25f);
}

// The twin serves as the reference for the idle pose, which itself moves. Anything that differs
// between the two comes from the triggered move.
TEST_F(StickmanPoseTest, TriggeredMovesPlayOnceThenHandBackToTheIdlePose) {
    struct Case {
        const char* trigger;
        float duration;
    };
    const Case cases[] = {{"Attack", StickmanPose::kAttackDuration},
                          {"Merge", StickmanPose::kMergeDuration},
                          {"Interact", StickmanPose::kInteractDuration}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        // Twins born on the same frame breathe alike; only one is told to move.
        GameObject* actor = Spawn(0, {-2, 0, 0});
        GameObject* twin = Spawn(0, {2, 0, 0});
        Frames(1, kDt);
        Anim(actor).SetTrigger(c.trigger);
        Frames(1, kDt);
        EXPECT_FALSE(Anim(actor).IsTriggerSet(c.trigger)) << "the pose used the trigger up";
        float moved = 0.0f;
        // Ends about two frames short of the move's duration, so the samples lie within the move.
        // The four frames run afterwards carry it past its end.
        for (int i = 0; i < static_cast<int>(c.duration / kDt) - 2; ++i) {
            Frames(1, kDt);
            // Adds the arm's distance to the difference in hip height, so a move shows whether it
            // works with the arm or with the whole body.
            moved = std::max(moved, glm::length(Local(actor, Pose(actor).lowerArmR) - Local(twin, Pose(twin).lowerArmR)) +
                                        std::abs(Local(actor, Pose(actor).hips).y - Local(twin, Pose(twin).hips).y));
        }
        EXPECT_GT(moved, 0.15f) << "the move shows";
        Frames(4, kDt);
        // Compared exactly, without a tolerance: once the move is over nothing of it may remain,
        // and both bodies must be at the same point of the same idle cycle. That needs them
        // spawned on the same frame.
        for (auto member : {&StickmanPose::hips, &StickmanPose::spine, &StickmanPose::upperArmR, &StickmanPose::lowerArmR,
                            &StickmanPose::upperLegL}) {
            Transform& a = *(Pose(actor).*member);
            Transform& b = *(Pose(twin).*member);
            EXPECT_EQ(a.localPosition(), b.localPosition());
            EXPECT_EQ(a.localRotation(), b.localRotation());
        }
        GameObject::Destroy(actor);
        GameObject::Destroy(twin);
        Frames(1, kDt);
    }
}

TEST_F(StickmanPoseTest, DeathFallsOnTheBackUntilTheBodyIsShownAgain) {
    GameObject* body = Spawn(0);
    Frames(1, kDt);
    float standing = Pose(body).head->position().y;
    Anim(body).SetTrigger("Death");
    // Set together with Death to show that a pending attack does not lift a dying body off the
    // ground.
    Anim(body).SetTrigger("Attack");
    Seconds(1.0);
    glm::vec3 head = Pose(body).head->position();
    EXPECT_LT(head.y, 0.6f) << "lying";
    EXPECT_LT(head.z, -1.2f) << "fallen backwards (the body faces +z)";
    EXPECT_GT(head.y, 0.1f) << "on the ground, not in it";
    EXPECT_TRUE(Pose(body).asleep()) << "landed, it rests instead of writing the same pose every frame";
    // Clearing a flag that was never set must not revive the body: a death started by the trigger
    // ends when the object is shown again.
    Anim(body).SetBool("IsDead", false);
    Seconds(0.5);
    EXPECT_LT(Pose(body).head->position().y, 0.6f) << "a death by trigger stays";
    // No frame runs between these calls and the check, so showing the body has to restore the
    // standing pose by itself. Otherwise a reused body would appear lying down.
    body->SetActive(false);
    body->SetActive(true);
    EXPECT_NEAR(Pose(body).head->position().y, standing, 0.05f) << "shown again, it stands at once";

    // The runner's flag: lying while it holds, up again once it clears.
    Anim(body).SetBool("IsDead", true);
    Seconds(1.0);
    EXPECT_LT(Pose(body).head->position().y, 0.6f);
    Anim(body).SetBool("IsDead", false);
    // Two frames are allowed for getting up, so the flag brings the body back almost at once and
    // not through a slow blend.
    Frames(2, kDt);
    EXPECT_GT(Pose(body).head->position().y, standing - 0.1f);
}

TEST_F(StickmanPoseTest, LevelUpPopsTheBodyAndSettlesOnItsRestScale) {
    GameObject* body = Spawn(2);
    Transform& rig = *Pose(body).body;
    // Read before the trigger, and the peak is measured as a ratio to it, so the limits hold
    // whatever scale the stage was authored with.
    const glm::vec3 rest = rig.localScale();
    Frames(1, kDt);
    Anim(body).SetTrigger("LevelUp");
    float peak = 0.0f;
    // Twenty frames are a third of a second. The pop has to be over by then, as the scale is
    // compared exactly with the rest scale below.
    for (int i = 0; i < 20; ++i) {
        Frames(1, kDt);
        peak = std::max(peak, rig.localScale().y / rest.y);
    }
    EXPECT_GT(peak, 1.15f);
    EXPECT_LT(peak, 1.4f);
    EXPECT_EQ(rig.localScale(), rest);
}

TEST_F(StickmanPoseTest, TeamTintAndStanceFollowIsEnemyAndTintOnlyOnChange) {
    GameObject* enemy = Spawn(2, {-2, 0, 0});
    GameObject* ally = Spawn(2, {2, 0, 0});
    Anim(enemy).SetBool("IsEnemy", true);
    Seconds(0.5);
    StickmanPose& pose = Pose(enemy);
    // With no trim parts the loop over them would check nothing and still pass.
    ASSERT_FALSE(pose.trimParts.empty());
    auto color = [](const Ref<MeshRenderer>& r) { return r->CurrentMaterial().GetColor("_BaseColor"); };
    for (const auto& part : pose.tintParts) EXPECT_EQ(color(part), pose.enemyColor);
    for (const auto& part : pose.trimParts) EXPECT_EQ(color(part), pose.enemyTrimColor);
    for (const auto& part : Pose(ally).tintParts) EXPECT_EQ(color(part), Pose(ally).allyColor);
    // Fists up: the enemy's hands are near its shoulders, the relaxed ally's hang low.
    auto handBelowShoulder = [](StickmanPose& p) {
        // The hand is found by its object name among the children of the lower arm, so the prefab
        // has to keep the name Hand there.
        for (const auto& child : p.lowerArmL->gameObject().children())
            if (child->name == "Hand") return p.upperArmL->position().y - child->transform().position().y;
        // Records the failure without ending the test; the value after it is there because the
        // lambda must return one.
        ADD_FAILURE() << "no hand";
        return 0.0f;
    };
    EXPECT_LT(handBelowShoulder(pose), handBelowShoulder(Pose(ally)) - 0.3f);

    // Nothing rewrites the colour while the side stays the same (the shine may own it meanwhile).
    const glm::vec4 marked(0.1f, 0.9f, 0.1f, 1.0f);
    // Paints one part with a colour that belongs to neither side. It has to survive three frames,
    // and then be replaced within one frame once the side changes.
    pose.tintParts.front()->MaterialInstance().SetColor("_BaseColor", marked);
    Frames(3, kDt);
    EXPECT_EQ(color(pose.tintParts.front()), marked);
    Anim(enemy).SetBool("IsEnemy", false);
    Frames(1, kDt);
    for (const auto& part : pose.tintParts) EXPECT_EQ(color(part), pose.allyColor);
    for (const auto& part : pose.trimParts) EXPECT_EQ(color(part), pose.allyTrimColor);
}

}  // namespace stickman_pose_test
