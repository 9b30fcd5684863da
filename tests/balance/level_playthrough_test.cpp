// Plays every shipped level headless with a steering bot that drags the pointer like a
// player: each level must be winnable by reading the gates, a wrong gate must kill, and a
// runner held in any one lane (either edge, any seam, the centre) must still meet every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "app/game_types.h"
#include "coins/coin_manager.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "gates/gate.h"
#include "gates/gate_group.h"
#include "gates/item_pickup.h"
#include "platform/content/content_db.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/store/memory_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "runner/player.h"
#include "runner/player_combat.h"
#include "runner/player_control.h"
#include "runner/player_level.h"
#include "track/finish_line.h"
#include "ui/victory_screen.h"

namespace {

// Best and Wrong read the gates; the others hold one lane whatever the gates say.
enum class Choice { Best, Wrong, LeftEdge, RightEdge, Centre, LeftSeam, RightSeam };

bool HoldsALane(Choice c) { return c != Choice::Best && c != Choice::Wrong; }

const char* Name(Choice c) {
    switch (c) {
        case Choice::Best: return "greedy";
        case Choice::Wrong: return "wrong";
        case Choice::LeftEdge: return "left edge";
        case Choice::RightEdge: return "right edge";
        case Choice::Centre: return "centre";
        case Choice::LeftSeam: return "left seam";
        case Choice::RightSeam: return "right seam";
    }
    return "?";
}

class Playthrough {
public:
    Playthrough(int levelCounter, int startLevel) : engine_(7) {
        Log::SetEcho(false);
        RegisterAllTypes();
        store_.SetInt("Level", levelCounter);
        store_.SetInt("WEAPON_UPGRADE", startLevel);
        engine_.SetStore(&store_);
        engine_.input().SetScreenSize({1080, 1920});
        content_ = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine_);
        engine_.LoadSceneNow(0);
    }

    GameManager::GameState Run(Choice choice, int maxFrames = 60 * 90) {
        using S = GameManager::GameState;
        for (int frame = 1; frame <= maxFrames; ++frame) {
            S state = GameManager::Instance().currentGameState;
            if (state == S::VICTORY || state == S::FAILED) return state;
            if (state == S::MENU && frame == 10) Tap();
            if (state == S::INGAME) {
                if (rows_ == 0) rows_ = static_cast<int>(Groups().size());
                if (HoldsALane(choice)) MakeEveryGateBeatable();
                Steer(choice);
            }
            engine_.Frame(1.0 / 60.0);
            CountFights();
        }
        return GameManager::Instance().currentGameState;
    }

    int RunnerLevel() { return Player::Instance().playerLevel->currentLevel; }
    void Wait(int frames) {
        for (int frame = 0; frame < frames; ++frame) engine_.Frame(1.0 / 60.0);
    }
    // The ladder step the run won on, 0 for a plain finish.
    static int StepReached() { return FinishLine::Exists() && FinishLine::Instance().activateMultiplier ? FinishLine::Instance().wonNumber : 0; }

    // Presses the victory screen's claim control like a player and lets the coins land; the
    // coins the wallet gained.
    int Claim() {
        const int before = CoinManager::Instance().coinCurrency.Value();
        GameObject* claim = GameObject::FindByPath("Canvas/Victory/Claim");
        if (!claim) return -1;
        UiRect r = claim->GetComponent<RectTransform>()->ScreenRect();
        glm::vec2 at{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
        if (held_) engine_.input().Queue({InputState::EventKind::PointerUp, pointer_, {}});
        engine_.Frame(1.0 / 60.0);
        engine_.input().Queue({InputState::EventKind::PointerDown, at, {}});
        engine_.Frame(1.0 / 60.0);
        engine_.input().Queue({InputState::EventKind::PointerUp, at, {}});
        held_ = false;
        Wait(60 * 4);
        return CoinManager::Instance().coinCurrency.Value() - before;
    }
    int Rows() const { return rows_; }
    int RowsEntered() const { return static_cast<int>(entered_.size()); }
    int Fights() const { return fights_; }

private:
    void Tap() {
        engine_.input().Queue({InputState::EventKind::PointerDown, pointer_, {}});
        engine_.input().Queue({InputState::EventKind::PointerUp, pointer_, {}});
    }

    // The gate of a set-up group the bot walks into: the strongest it can beat, or for a wrong
    // choice one that beats it.
    static Gate* Pick(const GateGroup& group, int level, Choice choice) {
        Gate* pick = nullptr;
        for (size_t i = 0; i < group.gates.size(); ++i) {
            Gate* g = group.possibleGates[i].Get();
            bool beatable = g->currentLevel <= level;
            if (choice == Choice::Best && beatable && (!pick || g->currentLevel > pick->currentLevel)) pick = g;
            if (choice == Choice::Wrong && !beatable && !pick) pick = g;
        }
        return pick;
    }

    // A lane held whatever the gates say must not die of it: the test is whether it meets them.
    void MakeEveryGateBeatable() {
        int level = Player::Instance().playerLevel->currentLevel;
        for (GateGroup* group : Groups())
            if (group->setup)
                for (const auto& gate : group->possibleGates) gate->currentLevel = std::min(gate->currentLevel, level);
    }

    // A row counts as entered when one of its gates becomes current, and as fought when the
    // runner then meets the gate's stickman and carries on.
    void CountFights() {
        Gate* gate = Player::Instance().playerCombat->currentGate.TryGet();
        if (gate && gate != current_) entered_.insert(gate->transform().parent());
        if (!gate && current_ && Player::Instance().currentPlayerState == PlayerState::Alive) ++fights_;
        current_ = gate;
    }

    // The lane of a held strategy, in the nearest row ahead's frame: an edge, a seam, the centre.
    float LaneX(Choice choice) {
        if (choice == Choice::LeftEdge) return -100.0f;
        if (choice == Choice::RightEdge) return 100.0f;
        if (choice == Choice::Centre) return 0.0f;
        Player& player = Player::Instance();
        glm::vec3 at = player.playerControl->transform().position();
        glm::vec3 ahead = player.transform().forward();
        GateGroup* nearest = nullptr;
        float nearestDistance = 1e9f;
        for (GateGroup* group : GroupsAhead(at, ahead)) {
            float distance = glm::dot(group->transform().position() - at, ahead);
            if (distance < nearestDistance) {
                nearest = group;
                nearestDistance = distance;
            }
        }
        if (!nearest) return 0.0f;
        // The outermost seam on the chosen side: half a slot inside the outer gate's centre.
        float n = static_cast<float>(nearest->gates.size());
        float seam = (0.5f * n - 1.0f) * nearest->gateSize;
        return choice == Choice::LeftSeam ? -seam : seam;
    }

    // The x the runner should be at: the chosen gate of the nearest group ahead that is set
    // up, else a pickup just ahead, else the centre.
    float TargetX(Choice choice) {
        if (HoldsALane(choice)) return LaneX(choice);
        Player& player = Player::Instance();
        glm::vec3 at = player.playerControl->transform().position();
        glm::vec3 ahead = player.transform().forward();
        int level = player.playerLevel->currentLevel;
        GateGroup* nearest = nullptr;
        float nearestDistance = 1e9f;
        for (GateGroup* group : GroupsAhead(at, ahead)) {
            float distance = glm::dot(group->transform().position() - at, ahead);
            if (group->setup && distance < nearestDistance) {
                nearest = group;
                nearestDistance = distance;
            }
        }
        if (nearest)
            if (Gate* gate = Pick(*nearest, level, choice)) return gate->transform().localPosition().x;
        if (choice == Choice::Best)
            for (ItemPickup* item : Items()) {
                float distance = glm::dot(item->transform().position() - at, ahead);
                if (distance > 0.0f && distance < 25.0f) return item->transform().localPosition().x;
            }
        return 0.0f;
    }

    std::vector<GateGroup*> GroupsAhead(glm::vec3 at, glm::vec3 ahead) {
        std::vector<GateGroup*> out;
        engine_.ForEachObject([&](GameObject& o) {
            auto* group = o.GetComponent<GateGroup>();
            if (!group || o.destroyed()) return;
            float distance = glm::dot(o.transform().position() - at, ahead);
            bool open = group->possibleGates.empty() || group->possibleGates[0]->gameObject().GetComponent<Collider>()->enabled();
            if (distance > -1.0f && open) out.push_back(group);
        }, false);
        return out;
    }

    std::vector<GateGroup*> Groups() {
        std::vector<GateGroup*> out;
        engine_.ForEachObject([&](GameObject& o) {
            if (auto* group = o.GetComponent<GateGroup>(); group && !o.destroyed()) out.push_back(group);
        }, false);
        return out;
    }

    std::vector<ItemPickup*> Items() {
        std::vector<ItemPickup*> out;
        engine_.ForEachObject([&](GameObject& o) {
            if (auto* item = o.GetComponent<ItemPickup>()) out.push_back(item);
        }, false);
        return out;
    }

    // Drags the held pointer so the steering's desired offset reaches the target.
    void Steer(Choice choice) {
        PlayerControl& control = *Player::Instance().playerControl;
        float wanted = TargetX(choice) - control.desiredLocal().x;
        float pixels = std::clamp(wanted / (0.02f * control.pcSpeed), -40.0f, 40.0f);
        if (!held_) {
            engine_.input().Queue({InputState::EventKind::PointerDown, pointer_, {}});
            held_ = true;
            return;
        }
        pointer_.x += pixels;
        engine_.input().Queue({InputState::EventKind::PointerMove, pointer_, {}});
    }

    Engine engine_;
    MemoryStore store_;
    std::unique_ptr<ContentDb> content_;
    glm::vec2 pointer_{540.0f, 900.0f};
    bool held_ = false;
    int rows_ = 0;
    std::set<const Transform*> entered_;
    const Gate* current_ = nullptr;
    int fights_ = 0;
};

int LevelCount() {
    Engine engine;
    MemoryStore store;
    engine.SetStore(&store);
    RegisterAllTypes();
    ContentDb content(GR_SOURCE_CONTENT, engine);
    const auto* levels = content.Load<LevelsData>("records/levels_data.json");
    return levels ? static_cast<int>(levels->LevelsToPlay().size()) : 0;
}

}  // namespace

// Also the balance report: the level reached and, on a ladder, the step it won.
TEST(LevelPlaythrough, EveryLevelCanBeWonFromSeveralStartLevelsAndPaysWhatItShows) {
    int count = LevelCount();
    ASSERT_GE(count, 10);
    for (int level = 0; level < count; ++level) {
        for (int start : {1, 7, 25}) {
            std::string where = "level " + std::to_string(level + 1) + " from " + std::to_string(start);
            Playthrough run(level, start);
            ASSERT_EQ(run.Run(Choice::Best), GameManager::GameState::VICTORY) << where;
            EXPECT_GT(run.RunnerLevel(), start) << where;
            const int shown = VictoryScreen::instance->reward;
            EXPECT_EQ(VictoryScreen::instance->coinLabel->text, "+" + std::to_string(shown)) << where;
            EXPECT_GT(shown, 0) << where;
            std::printf("%s: runner level %d, step %d, reward %d\n", where.c_str(), run.RunnerLevel(), Playthrough::StepReached(), shown);
            EXPECT_EQ(run.Claim(), shown) << where;
        }
    }
}

TEST(LevelPlaythrough, AWrongGateKillsInEveryLevel) {
    int count = LevelCount();
    for (int level = 0; level < count; ++level) {
        Playthrough run(level, 1);
        EXPECT_EQ(run.Run(Choice::Wrong), GameManager::GameState::FAILED) << "level " << level + 1;
    }
}

// Holding one lane from start to finish, whatever the gates show, still meets and fights every
// row: no edge or seam slips between two gates or past a row.
TEST(LevelPlaythrough, EveryLaneMeetsEveryRow) {
    int count = LevelCount();
    for (int level = 0; level < count; ++level) {
        for (Choice choice : {Choice::LeftEdge, Choice::RightEdge, Choice::Centre, Choice::LeftSeam, Choice::RightSeam, Choice::Best}) {
            Playthrough run(level, 1);
            GameManager::GameState end = run.Run(choice);
            std::string where = std::string("level ") + std::to_string(level + 1) + ", " + Name(choice);
            EXPECT_EQ(end, GameManager::GameState::VICTORY) << where;
            EXPECT_GT(run.Rows(), 0) << where;
            EXPECT_EQ(run.RowsEntered(), run.Rows()) << where;
            EXPECT_EQ(run.Fights(), run.Rows()) << where;
        }
    }
}

// A win on the ladder, the reward claimed at once, a minute on the menu: the runner waits there
// alive and stopped at the start of the next level, and the next tap starts a run that ends.
TEST(LevelPlaythrough, AClaimRightAfterALadderWinLeavesAPlayableMenu) {
    Playthrough run(4, 50);  // level 5 ends on the ladder
    ASSERT_EQ(run.Run(Choice::Best), GameManager::GameState::VICTORY);
    ASSERT_GT(Playthrough::StepReached(), 0) << "won on the ladder";
    EXPECT_FALSE(Player::Instance().playerFollower->follow) << "the winning step stops the runner";
    EXPECT_GT(run.Claim(), 0);
    run.Wait(60 * 60);

    using S = GameManager::GameState;
    Player& player = Player::Instance();
    EXPECT_EQ(GameManager::Instance().currentGameState, S::MENU);
    EXPECT_EQ(player.currentPlayerState, PlayerState::Alive);
    EXPECT_FALSE(player.playerFollower->follow);
    EXPECT_EQ(player.playerFollower->percent, 0.0) << "at the start";
    EXPECT_EQ(LevelManager::Instance().Level(), 5);

    S end = run.Run(Choice::Best);
    EXPECT_TRUE(end == S::VICTORY || end == S::FAILED) << "the next run ends";
    EXPECT_EQ(end, S::VICTORY) << "and can be won";
}
