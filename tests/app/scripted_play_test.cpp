// Plays the shipped game headless through the binary with scripts a player could have made:
// winning level 1, losing it at a stronger gate, and dragging as far as the track allows.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ScriptedPlay : public ::testing::Test {
protected:
    // Runs a script of tests/fixtures/play at a phone's size; its dumps land in the folder.
    json Play(const std::string& script, int frames) {
        if (script.empty()) return PlayRaw("", frames);
        return PlayRaw(" --script '" + std::string(GR_FIXTURES) + "/play/" + script + "'", frames);
    }

    json PlayRaw(const std::string& scriptArg, int frames) {
        std::string command = "cd '" + folder.Path().string() + "' && '" + GR_GAME_BINARY +
                              "' --headless --size 540x960 --frames " + std::to_string(frames) + " --data-dir data" + scriptArg +
                              " --dump end.json >/dev/null 2>&1";
        int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << scriptArg;
        return Read("end.json");
    }

    json Read(const std::string& file) {
        std::ifstream in(folder.Path() / file);
        return json::parse(in);
    }

    static json Field(const json& dump, const std::string& path, const std::string& type, const std::string& field) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path)
                for (const auto& c : o["components"])
                    if (c["type"] == type) return c[field];
        return nullptr;
    }

    // A field of the object entry itself (its name, activity or pose).
    static json ObjectField(const json& dump, const std::string& path, const std::string& field) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o[field];
        return nullptr;
    }

    static std::vector<std::string> Progression(const json& dump) {
        std::vector<std::string> out;
        for (const auto& e : dump["journal"]["analytics"])
            if (e["event"] == "progression") out.push_back(e["status"].get<std::string>() + " " + e["progression"].get<std::string>());
        return out;
    }

    TempFolder folder;
};

TEST_F(ScriptedPlay, SteeringIntoBeatableGatesWinsLevelOneAndTheMenuOffersLevelTwo) {
    json end = Play("win_level1.json", 1400);
    json victory = Read("victory.json");
    EXPECT_EQ(Field(victory, "Services", "GameManager", "currentGameState"), "VICTORY");
    EXPECT_GT(Field(victory, "Runner/Steer/Level", "PlayerLevel", "currentLevel").get<int>(), 1);
    // The bar followed the runner from piece to piece to the last one.
    EXPECT_GT(Field(victory, "Canvas/InGame/Progress", "LevelProgressionWidget", "progress").get<double>(), 0.9);
    EXPECT_EQ(end["store"]["Level"], 1);
    EXPECT_EQ(Progression(end), (std::vector<std::string>{"start 0", "complete 0"}));
    bool achieved = false;
    for (const auto& e : end["journal"]["social"])
        achieved = achieved || (e["event"] == "appEvent" && e["name"] == "level_achieved" && e["parameters"]["level"] == 0);
    EXPECT_TRUE(achieved);
    EXPECT_EQ(Field(end, "Canvas/Menu/Level", "TextLabel", "text"), "LEVEL 2");
}

TEST_F(ScriptedPlay, SteeringIntoAStrongerGateFails) {
    json end = Play("fail_level1.json", 700);
    EXPECT_EQ(Field(end, "Services", "GameManager", "currentGameState"), "FAILED");
    EXPECT_EQ(Progression(end), (std::vector<std::string>{"start 0", "fail 0"}));
    bool failureHaptic = false;
    for (const auto& h : end["journal"]["haptics"]) failureHaptic = failureHaptic || h["kind"] == "Failure";
    EXPECT_TRUE(failureHaptic);
    EXPECT_FALSE(end["store"].contains("Level"));
}

TEST_F(ScriptedPlay, ADragMovesTheRunnerSidewaysButNeverPastHalfTheTrackWidth) {
    Play("drag_far.json", 100);
    json dragged = Read("dragged.json");
    float x = ObjectField(dragged, "Runner/Steer", "localPosition")[0].get<float>();
    EXPECT_GT(x, 4.0f);
    EXPECT_LE(x, 5.0f);
}

TEST_F(ScriptedPlay, TheRewardIsPaidAnUpgradeIsBoughtAndBothAreKeptAcrossStarts) {
    // Level 1 ends at level 3: 20 and a bonus of 7; the first upgrade costs 20.
    json paid = Play("claim_reward.json", 1450);
    EXPECT_EQ(paid["store"]["COINS"], 27);
    EXPECT_EQ(Field(paid, "Canvas/Menu/Coins/Amount", "TextLabel", "text"), "27");

    json bought = Play("buy_weapon_upgrade.json", 100);
    EXPECT_EQ(bought["store"]["COINS"], 7);
    EXPECT_EQ(bought["store"]["WEAPON_UPGRADE"], 2);
    EXPECT_EQ(Field(bought, "Runner/Steer/Level", "PlayerLevel", "currentLevel"), 2);

    json fresh = Play("", 30);
    EXPECT_EQ(Field(fresh, "Canvas/Menu/WeaponUpgrade/Level", "TextLabel", "text"), "LEVEL 2");
    EXPECT_EQ(Field(fresh, "Canvas/Menu/Coins/Amount", "TextLabel", "text"), "7");
    EXPECT_EQ(Field(fresh, "Runner/Steer/Level", "PlayerLevel", "currentLevel"), 2);
}

// A strong runner wins level 5 on its ladder, the reward is claimed at once, the menu waits a
// minute: the runner stays stopped and alive at the start, and the next tap starts a run that
// runs and ends.
TEST_F(ScriptedPlay, AClaimRightAfterALadderWinThenAMinuteOnTheMenuStillStartsARealRun) {
    Play("strong_runner_on_level5.json", 3);
    json end = Play("ladder_claim_wait_tap.json", 7150);
    json won = Read("won.json"), menu = Read("menu.json"), running = Read("running.json");
    EXPECT_EQ(Field(won, "Services", "GameManager", "currentGameState"), "VICTORY");
    EXPECT_FALSE(Field(won, "Runner", "TrackFollower", "follow").get<bool>()) << "the winning step stops the runner";

    EXPECT_EQ(Field(menu, "Services", "GameManager", "currentGameState"), "MENU");
    EXPECT_EQ(Field(menu, "Runner", "Player", "currentPlayerState"), "Alive");
    EXPECT_FALSE(Field(menu, "Runner", "TrackFollower", "follow").get<bool>());
    EXPECT_EQ(Field(menu, "Runner", "TrackFollower", "percent"), 0.0);
    EXPECT_EQ(menu["store"]["Level"], 5);
    EXPECT_GT(menu["store"]["COINS"].get<int>(), 0) << "the claim paid";

    EXPECT_EQ(Field(running, "Services", "GameManager", "currentGameState"), "INGAME");
    EXPECT_EQ(Field(running, "Runner", "Player", "currentPlayerState"), "Alive");
    EXPECT_TRUE(Field(running, "Runner", "TrackFollower", "follow").get<bool>());
    EXPECT_GT(Field(running, "Runner", "TrackFollower", "percent").get<double>(), 0.0);
    std::string last = Field(end, "Services", "GameManager", "currentGameState");
    EXPECT_TRUE(last == "VICTORY" || last == "FAILED") << "the run ended: " << last;
}

TEST_F(ScriptedPlay, TheSettingsSwitchesAreKeptAcrossStarts) {
    json first = Play("", 10);
    EXPECT_EQ(Field(first, "Services", "VibrationManager", "useVibration"), true);
    EXPECT_EQ(Field(first, "Services", "SoundManager", "useSound"), true);
    EXPECT_EQ(Field(first, "Services", "SoundManager", "useMusic"), true);

    Play("switch_settings_off.json", 10);
    json next = Play("", 10);
    EXPECT_EQ(Field(next, "Services", "VibrationManager", "useVibration"), false);
    EXPECT_EQ(Field(next, "Services", "SoundManager", "useSound"), false);
    EXPECT_EQ(Field(next, "Services", "SoundManager", "useMusic"), false);
}

// A runner that starts at level 200,000 gains about as much again at the first gate: the level
// still completes, with a few orbs carrying the gain, and the whole game stays small.
TEST_F(ScriptedPlay, AStartLevelOfTwoHundredThousandCompletesALevelInLittleMemory) {
    Play("start_level_200000.json", 3);
    json end = Play("tap_and_run.json", 1500);
    EXPECT_EQ(Field(end, "Services", "GameManager", "currentGameState"), "VICTORY");
    EXPECT_GT(Field(end, "Runner/Steer/Level", "PlayerLevel", "currentLevel").get<int>(), 200000);
    int orbs = 0;
    for (const auto& o : end["objects"])
        for (const auto& c : o["components"]) orbs += c["type"] == "LevelUpEnergy" ? 1 : 0;
    EXPECT_GT(orbs, 0);
    EXPECT_LE(orbs, 2 * 24) << "a few dozen orbs for the whole level";
    // The largest child this test process has waited for: the game is among them. Under
    // AddressSanitizer its shadow memory and quarantine dwarf the game's own: the normal build checks.
#ifndef __SANITIZE_ADDRESS__
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 200L * 1024) << "kilobytes";
#endif
}

}  // namespace
