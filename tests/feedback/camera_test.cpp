// The camera's follower and shakers, and the label anchor that rides on the runner's body.
#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "feedback/camera_follow.h"
#include "feedback/camera_shake.h"
#include "feedback/camera_shake_receiver.h"
#include "feedback/camera_shake_ui.h"
#include "game_fixture.h"
#include "platform/core/engine_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "runner/look_at_camera.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "ui/ui_types.h"

namespace {

class CameraFollowTest : public EngineFixture {
protected:
    CameraFollowTest() {
        RegisterGameTypes();
        target = GameObject::Create("Target");
        target->transform().SetPositionAndRotation({10, 0, 20}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        follow = GameObject::Create("Camera")->AddComponent<CameraFollow>();
        follow->target = &target->transform();
        follow->offset = {0, 5, -5};
        Frames(1, 0.0);  // the follower's first frame, with no time passing
    }
    Transform& camera() { return follow->transform(); }

    GameObject* target = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, EasesTowardsTheTargetPlusTheUnturnedOffsetAlongOneCurveAtAnyFrameRate) {
    follow->speedRotation = 2.5f;
    const glm::vec3 goal(10, 5, 15);
    // Half a second of game time cut into frames of 30 to 144 a second.
    for (const int fps : {30, 60, 90, 120, 144}) {
        SCOPED_TRACE(fps);
        camera().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        Frames(fps / 2, 1.0 / fps);
        const float moved = 1.0f - std::exp(-5.0f * 0.5f), turned = 1.0f - std::exp(-2.5f * 0.5f);
        EXPECT_NEAR(glm::distance(camera().position(), goal * moved), 0.0f, 2e-3f);
        EXPECT_NEAR(glm::degrees(glm::angle(camera().rotation())), 90.0f * turned, 0.1f);
    }
}

TEST_F(CameraFollowTest, StoppedTimeHoldsTheCamera) {
    Time::SetTimeScale(0.0f);
    Frames(10, 0.1);
    EXPECT_EQ(camera().position(), glm::vec3(0.0f));
}

// Frames of 0.125 s, so the run-down is exact. Both shaken transforms rest at (1, 2, 3).
class CameraShakeTest : public EngineFixture {
protected:
    CameraShakeTest() {
        RegisterGameTypes();
        shake = Shaker<CameraShake>("Camera");
        shake->shakeAmount = 0.7f;
        shake->cameraShakeDuration = 0.5f;
        ui = Shaker<CameraShakeUI>("Hud");
        Frames(1, 0.0);
    }
    // Authored at rest, then enabled: the rest position is taken when the shaker is enabled.
    template <class T>
    T* Shaker(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->transform().SetLocalPosition(rest);
        T* shaker = object->AddComponent<T>();
        object->SetActive(true);
        return shaker;
    }
    // Frames until `shaken` stands at rest again; each frame on the way is within `radius` of
    // the rest position and differs from the one before.
    int ShakenFrames(const Transform& shaken, float radius, double dt = 0.125) {
        int frames = 0;
        glm::vec3 last = rest;
        for (; frames < 100; ++frames) {
            Frames(1, dt);
            glm::vec3 now = shaken.localPosition();
            if (now == rest) break;
            EXPECT_LE(glm::distance(now, rest), radius + 1e-5f);
            EXPECT_NE(now, last);
            last = now;
        }
        return frames;
    }

    const glm::vec3 rest{1, 2, 3};
    CameraShake* shake = nullptr;
    CameraShakeUI* ui = nullptr;
};

TEST_F(CameraShakeTest, AShakeJittersForItsDurationOfGameTimeAndEndsExactlyAtRest) {
    shake->SetShake();
    EXPECT_EQ(ShakenFrames(shake->transform(), 0.7f), 4);  // 0.5 s
    EXPECT_EQ(shake->shakeDuration, 0.0f);
    Frames(3, 0.125);
    EXPECT_EQ(shake->transform().localPosition(), rest);
}

TEST_F(CameraShakeTest, SlowMotionStretchesAShakeInRealTime) {
    Time::SetTimeScale(0.5f);
    shake->SetShake();
    EXPECT_EQ(ShakenFrames(shake->transform(), 0.7f), 8);  // 0.5 s of game time in 1 s of real time
}

TEST_F(CameraShakeTest, TheReceiverStartsTheWorldShake) {
    GameObject::Create("Events")->AddComponent<CameraShakeReceiver>()->DoCameraShake();
    EXPECT_EQ(shake->shakeDuration, 0.5f);
    EXPECT_EQ(ShakenFrames(shake->transform(), 0.7f), 4);
}

TEST(CameraShakeReceiverAlone, AShakeRequestNeedsAShaker) {
    Engine engine;
    RegisterGameTypes();
    CameraShakeReceiver* receiver = GameObject::Create("Events")->AddComponent<CameraShakeReceiver>();
    EXPECT_THROW(receiver->DoCameraShake(), MissingReference);
}

// The interface shaker runs down at amount / 5 per second: amount 0.7 with 0.28 lasts 2 s,
// amount 0.35 with 0.07 lasts 1 s. A new request replaces the one in progress.
TEST_F(CameraShakeTest, TheInterfaceShakesComeInTwoStrengths) {
    ui->bigShakeAmount = 0.7f;
    ui->bigShakeDuration = 0.28f;
    ui->smallShakeAmount = 0.35f;
    ui->smallShakeDuration = 0.07f;
    const struct {
        const char* name;
        void (CameraShakeUI::*start)();
        float amount, duration;
        int frames;
    } cases[] = {
        {"big", &CameraShakeUI::SetBigShake, 0.7f, 0.28f, 16},
        {"small", &CameraShakeUI::SetSmallShake, 0.35f, 0.07f, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (ui->*c.start)();
        EXPECT_EQ(ui->shakeDuration, c.duration);
        // frames x 0.125 s, give or take the last frame's rounding
        int shaken = ShakenFrames(ui->transform(), c.amount);
        EXPECT_GE(shaken, c.frames);
        EXPECT_LE(shaken, c.frames + 1);
    }
    ui->SetBigShake();
    Frames(4, 0.125);
    ui->SetSmallShake();
    EXPECT_LE(ShakenFrames(ui->transform(), 0.35f), 9);
}

// The level label's anchor on the runner: the body's level locator plus the offset (0, 0.5, 0).
class LookAtCameraTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frames(1);
        label = GameObject::FindByPath("Runner/LevelLabel");
    }
    GameObject* label = nullptr;
};

TEST_F(LookAtCameraTest, TheLabelRidesOnTheBodysLevelLocator) {
    player().StartGame();
    Frames(20);
    const glm::vec3 locator = player().CurrentPlayerBody()->levelLocator->position();
    EXPECT_NEAR(glm::distance(label->transform().position(), locator + glm::vec3(0, 0.5f, 0)), 0.0f, 1e-4f);
}

TEST_F(LookAtCameraTest, TheLabelHidesWhenTheRunnerDiesAndReturnsOnReset) {
    player().Die();
    EXPECT_FALSE(label->activeSelf());
    player().Reset();
    EXPECT_TRUE(label->activeSelf());
}

}  // namespace
