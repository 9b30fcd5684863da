/*
 * Plays sounds through the sound manager in a running engine and reads back from the audio journal
 * the pitch each play was given. The fixture loads a one-object scene, so each test starts on a
 * fresh manager. Play asks for a sound, engine frames let the countdowns run, and PitchesOf
 * collects the results for ExpectPitches. The last tests cover a play at a position, a call by
 * registered name and the listener.
 */
#include "feedback/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "feedback/sound_pitch_updator.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/audio/silent_backend.h"
#include "platform/core/engine_fixture.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/type_registry.h"
#include "ui/ui_types.h"

namespace {

// Scene 0 holds only the sound manager, as the authored scene does.
class ManagerScene : public SceneSource {
public:
    int SceneCount() const override { return 1; }
    void BuildScene(int) override { GameObject::Create("Services")->AddComponent<SoundManager>(); }
};

class SoundManagerTest : public EngineFixture {
protected:
    SoundManagerTest() {
        RegisterGameTypes();
        engine.SetSceneSource(&scene);
        engine.LoadSceneNow(0);
    }

    // Plays with the default tracker numbers except the first pitch.
    void Play(const std::string& id, float defaultPitch = 1.0f) {
        SoundManager::Instance().PlayAudioWithPitch(id, defaultPitch, 0.05f, 2.0f, 0.5f);
    }

    // The pitch each play of `id` was set to, in order.
    std::vector<float> PitchesOf(const std::string& id) {
        std::vector<float> out;
        // Entries without setPitch are passed over, such as the one a plain PlayAudio writes.
        for (const nlohmann::json& e : engine.journal().Channel("audio"))
            if (e["id"] == id && e.contains("setPitch")) out.push_back(e["setPitch"].get<float>());
        return out;
    }

    static void ExpectPitches(const std::vector<float>& actual, const std::vector<float>& expected) {
        // Guards the indexing below; a failed ASSERT leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "play " << i;
    }

    ManagerScene scene;
};

}  // namespace

TEST_F(SoundManagerTest, QuickPlaysRiseInSteps) {
    // Plays 0.1 s apart never let the 0.5 s countdown run out, so the tenth is at 1 + 9 x 0.05 =
    // 1.45, still under the cap of 2.
    for (int i = 0; i < 10; ++i) {
        Play("coin");
        engine.Frame(0.1);
    }
    ExpectPitches(PitchesOf("coin"), {1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f, 1.45f});
}

TEST_F(SoundManagerTest, OnlyTheFirstPlayUsesDefaultPitchAQuietSpellReturnsToOne) {
    Play("coin", 0.8f);
    engine.Frame(0.1);
    Play("coin", 0.8f);
    Frames(6, 0.1);  // longer than the reset time
    Play("coin", 0.8f);
    engine.Frame(0.1);
    Play("coin", 0.8f);
    Frames(100, 0.1);  // the countdown runs on below zero: the pitch stays at 1
    Play("coin", 0.8f);
    // 0.8 and 0.85 come from the first two plays; after 0.6 s of quiet the third starts at 1.0,
    // not at the 0.8 passed again, and the fourth adds 0.05 to that.
    ExpectPitches(PitchesOf("coin"), {0.8f, 0.85f, 1.0f, 1.05f, 1.0f});
}

TEST_F(SoundManagerTest, TwoIdsKeepTheirOwnPitchAndCountdown) {
    Play("coin");
    Play("blip");
    // coin restarts its countdown every 0.1 s and climbs to 1.3 while blip's runs out; a shared
    // countdown would have kept blip from returning to 1.0.
    for (int i = 0; i < 6; ++i) {
        engine.Frame(0.1);
        Play("coin");
    }
    Play("blip");  // 0.6 s after its last play
    ExpectPitches(PitchesOf("coin"), {1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f});
    ExpectPitches(PitchesOf("blip"), {1.0f, 1.0f});
}

TEST_F(SoundManagerTest, LaterNumbersDoNotReshapeAnExistingTracker) {
    SoundManager& manager = SoundManager::Instance();
    manager.PlayAudioWithPitch("coin", 0.8f, 0.05f, 2.0f, 0.5f);
    // Had these numbers been taken up, the second pitch would be 0.8 + 0.5 = 1.3 instead of 0.85.
    manager.PlayAudioWithPitch("coin", 0.3f, 0.5f, 9.0f, 5.0f);
    ExpectPitches(PitchesOf("coin"), {0.8f, 0.85f});

    ASSERT_EQ(manager.soundPitchUpdators.size(), 1u);
    const SoundPitchUpdator& tracker = *manager.soundPitchUpdators[0];
    EXPECT_FLOAT_EQ(tracker.defaultPitch, 0.8f);
    EXPECT_FLOAT_EQ(tracker.pitchIncrease, 0.05f);
    EXPECT_FLOAT_EQ(tracker.maxPitch, 2.0f);
    EXPECT_FLOAT_EQ(tracker.timeToReset, 0.5f);
}

TEST_F(SoundManagerTest, PitchStopsAtMaxPitch) {
    // No frame runs between the plays, so no countdown moves; the fifth would be 2.2 and is held
    // at 2.0.
    for (int i = 0; i < 7; ++i) SoundManager::Instance().PlayAudioWithPitch("levelUp", 1.0f, 0.3f, 2.0f, 0.5f);
    ExpectPitches(PitchesOf("levelUp"), {1.0f, 1.3f, 1.6f, 1.9f, 2.0f, 2.0f, 2.0f});
}

TEST_F(SoundManagerTest, TrackerLivesOnAnObjectNamedAfterItsId) {
    Play("levelUp");
    GameObject* object = GameObject::FindByPath("levelUpUPDATOR");
    ASSERT_NE(object, nullptr);
    auto* tracker = object->GetComponent<SoundPitchUpdator>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->audioId, "levelUp");
    EXPECT_EQ(SoundManager::Instance().soundPitchUpdators, std::vector<Ref<SoundPitchUpdator>>{tracker});
}

TEST_F(SoundManagerTest, TrackersOutliveASceneLoadAndTheNewManagerMakesFreshOnes) {
    Play("coin");
    Play("coin");
    // Taken before the load, because Instance() gives the new scene's manager afterwards; as a Ref
    // it can be tested for whether the tracker still exists.
    Ref<SoundPitchUpdator> old = SoundManager::Instance().soundPitchUpdators.at(0);
    engine.LoadScene(0);
    engine.Frame(0.1);

    ASSERT_TRUE(old);
    // 1.0 and 1.05 were played, so 1.1 is waiting for the next play; the single 0.1 s frame is too
    // short to reset it.
    EXPECT_NEAR(old->currentPitch, 1.1f, 1e-4f);
    EXPECT_TRUE(SoundManager::Instance().soundPitchUpdators.empty());
    Play("coin", 0.8f);
    ExpectPitches(PitchesOf("coin"), {1.0f, 1.05f, 0.8f});
    EXPECT_TRUE(old);
    int trackerObjects = 0;
    engine.ForEachObject([&](GameObject& o) { trackerObjects += o.name == "coinUPDATOR" ? 1 : 0; });
    EXPECT_EQ(trackerObjects, 2);
}

TEST_F(SoundManagerTest, PlayAtATransformIsHeardAtItsWorldPositionAndKeepsNoPitchState) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({1, 2, 3});
    GameObject* where = GameObject::Create("where", &parent->transform());
    where->transform().SetLocalPosition({0, 0, 4});
    SoundManager::Instance().PlayAudio("hit", where->transform());

    // The parent's (1, 2, 3) plus the local (0, 0, 4) gives (1, 2, 7); comparing the whole channel
    // also rules out a second entry or a setPitch field.
    const std::vector<nlohmann::json> expected = {{{"id", "hit"}, {"pitch", 1.0}, {"position", {1.0, 2.0, 7.0}}}};
    EXPECT_EQ(engine.journal().Channel("audio"), expected);
    EXPECT_TRUE(SoundManager::Instance().soundPitchUpdators.empty());
}

TEST_F(SoundManagerTest, RisingPitchPlayIsCallableByName) {
    const MethodCall* call = TypeRegistry::Get().Find<SoundManager>()->methods->Find("PlayAudioWithPitch");
    ASSERT_NE(call, nullptr);
    (*call)(SoundManager::Instance(), nlohmann::json::array({"coin", 0.8, 0.05, 2, 0.5}));
    (*call)(SoundManager::Instance(), nlohmann::json::array({"coin", 0.8, 0.05, 2, 0.5}));
    ExpectPitches(PitchesOf("coin"), {0.8f, 0.85f});
}

// Sounds are heard from the camera wherever it has gone down the track, not from the origin.
TEST_F(SoundManagerTest, TheListenerFollowsTheMainCamera) {
    auto backend = std::make_unique<SilentBackend>();
    SilentBackend& silent = *backend;
    AudioToolkit::Init(std::move(backend), std::string(GR_SOURCE_CONTENT) + "/audio/sounds.json");
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<Camera>();
    camera->tag = "MainCamera";
    for (float z : {0.0f, 120.0f, 480.0f}) {
        camera->transform().SetPosition({1.0f, 10.0f, z});
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(silent.listener(), glm::vec3(1.0f, 10.0f, z));
    }
    // The toolkit is shared state, so the test ends what it began; the checks above are EXPECTs,
    // which do not leave the test, so this line is reached even when one fails.
    AudioToolkit::Shutdown();
}
