// The game's flow through the real engine: start-up on the menu, the transitions between menu,
// play, victory and failure with their reports, and the guards that make a run start and end once.
#include <gtest/gtest.h>

#include <limits>

#include "data/chunk.h"
#include "flow/level_manager.h"
#include "game_fixture.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_label.h"
#include "runner/player.h"
#include "runner/player_control.h"
#include "runner/player_level.h"
#include "ui/failed_screen.h"
#include "ui/in_game_screen.h"
#include "ui/in_game_ui_checker.h"
#include "ui/level_progression_widget.h"
#include "ui/menu_screen.h"
#include "ui/popup_scene.h"
#include "ui/settings_popup.h"
#include "ui/victory_screen.h"

namespace {

const glm::vec2 kOpenGround{540, 700};  // a pixel over no interface element
const glm::vec2 kSettingsButton{1000, 1850};  // the menu's button in the top right corner

class GameFlowTest : public GameFixture {
protected:
    void StartOnMenu(int storedLevel = 0) {
        if (storedLevel != 0) save.SetInt("Level", storedLevel);
        Load();
        Frames(1);
        ASSERT_EQ(CountLog(LogLevel::Error) + CountLog(LogLevel::Exception), 0) << JournalText();
    }
    void StartRun() {
        Tap(kOpenGround);
        ASSERT_EQ(state(), State::INGAME);
    }
    // The screen objects that are up (active), by name.
    std::vector<std::string> ScreensUp() {
        std::vector<std::string> up;
        for (const auto& screen : flow().allScreens)
            if (screen->gameObject().activeSelf()) up.push_back(screen->gameObject().name);
        return up;
    }
    void FadeOut() { Frames(10); }
    // The failed screen follows a death after half a second of real time.
    void SitOutTheDeathBeat() { Frames(26); }
    bool Hud() { return GameObject::FindByPath("Canvas/Hud")->activeSelf(); }
};

// The scene lists the interface before the services, so the order of the first frame does not
// come from the scene.
TEST_F(GameFlowTest, StartsOnTheMenuWithTheLevelBuiltAfterTheLevelManagersFirstFrame) {
    Load();
    // Creation steps only: the level manager has no track builder yet and no screen was chosen.
    EXPECT_EQ(levels().levelCreator(), nullptr);
    EXPECT_EQ(GameObject::FindByPath("GameLevel"), nullptr);
    EXPECT_FALSE(flow().currentScreen);
    EXPECT_EQ(state(), State::MENU);
    EXPECT_NE(Time::targetFrameRate(), 60);

    Frames(1);
    EXPECT_EQ(CountLog(LogLevel::Error) + CountLog(LogLevel::Exception), 0) << JournalText();
    EXPECT_EQ(state(), State::MENU);
    EXPECT_EQ(flow().currentScreen.TryGet(), &menu());
    EXPECT_EQ(ScreensUp(), std::vector<std::string>{"Menu"});
    EXPECT_FALSE(menu().hide);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(menu().levelLabel->text, "LEVEL 1");
    EXPECT_FALSE(menu().messageLabel->gameObject().activeSelf());
    EXPECT_FALSE(Hud());

    std::vector<Chunk*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);  // start, the first level's one piece, finish
    EXPECT_EQ(follower().spline.TryGet(), pieces[0]->ChunkSpline.TryGet());
    EXPECT_EQ(follower().percent, 0.0);
    EXPECT_FALSE(follower().follow);
}

TEST_F(GameFlowTest, ATapOnOpenGroundStartsTheRunInThatFrameReportingTheCounter) {
    StartOnMenu(4);
    Send(Event::PointerDown, kOpenGround);
    Frames(1);
    EXPECT_EQ(state(), State::INGAME);
    EXPECT_EQ(Progressions(), std::vector<std::string>{"start 4"});
    EXPECT_EQ(flow().currentScreen.TryGet(), InGameScreen::instance().TryGet());
    EXPECT_TRUE(follower().follow);
    EXPECT_TRUE(Hud());
    FadeOut();
    EXPECT_EQ(ScreensUp(), std::vector<std::string>{"InGame"});
    GameObject::FindByPath("Canvas/Hud")->GetComponent<InGameUIChecker>()->CheckUI(nullptr);
    EXPECT_FALSE(Hud());
}

TEST_F(GameFlowTest, ATapOnAControlOfTheMenuDoesNotStartTheRun) {
    StartOnMenu();
    Tap(kSettingsButton);
    EXPECT_EQ(state(), State::MENU);
    EXPECT_TRUE(Progressions().empty());
    EXPECT_FALSE(follower().follow);
}

TEST_F(GameFlowTest, ARunStartsOnceAlthoughTapAndKeyComeInOneFrameOrTheMenuIsStillFading) {
    StartOnMenu();
    Send(Event::PointerDown, kOpenGround);
    SendKey(Event::KeyDown, "up");
    Frames(1);
    EXPECT_EQ(Progressions(), std::vector<std::string>{"start 0"});

    // The menu fades out for a few frames after the start; input then starts nothing.
    Send(Event::PointerUp, kOpenGround);
    Frames(1);
    ASSERT_TRUE(menu().gameObject().activeSelf());
    Send(Event::PointerDown, kOpenGround);
    Frames(1);
    EXPECT_EQ(Progressions(), std::vector<std::string>{"start 0"});
    EXPECT_EQ(flow().currentScreen.TryGet(), InGameScreen::instance().TryGet());
}

TEST_F(GameFlowTest, AMenuThatIsFadingOutStartsNothingEvenWhileItIsTheCurrentScreen) {
    StartOnMenu();
    menu().Hide();
    Tap(kOpenGround);
    EXPECT_EQ(state(), State::MENU);
    EXPECT_TRUE(Progressions().empty());
}

// The dialog's own controls, or keys pressed while it is up, never start the run behind it.
TEST_F(GameFlowTest, NoStartInputIsTakenWhileAPopupIsUpOrWaiting) {
    StartOnMenu();
    PopupScene popups;
    popups.settings->AddPopupToQueue();
    SendKey(Event::KeyDown, "w");  // queued: it shows on this frame's popup step
    Frames(1);
    SendKey(Event::KeyUp, "w");
    SendKey(Event::KeyDown, "up");
    Frames(1);
    Tap(kOpenGround);
    EXPECT_EQ(state(), State::MENU);
    EXPECT_TRUE(Progressions().empty());

    popups.settings->Close();
    SendKey(Event::KeyUp, "up");
    Frames(1);
    Tap(kOpenGround);
    EXPECT_EQ(state(), State::INGAME);
}

// The run's HUD: the level's number, and a bar from it to the next that fills as the runner
// covers the track, from empty at the start to full at the finish.
TEST_F(GameFlowTest, ThePlayScreenShowsTheLevelAndHowFarTheRunnerHasCome) {
    StartOnMenu(4);
    StartRun();
    EXPECT_EQ(InGameScreen::instance()->levelText->text, "LEVEL 5");
    auto& bar = *GameObject::FindFirst<LevelProgressionWidget>();
    Frames(1);
    EXPECT_EQ(bar.currentLevelLabel->text, "5");
    EXPECT_EQ(bar.nextLevelLabel->text, "6");
    EXPECT_LT(bar.Progress(), 0.1f);
    float last = bar.Progress();
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_GE(bar.Progress(), last) << "never runs back";
        last = bar.Progress();
        return state() == State::VICTORY;
    }));
    EXPECT_GT(bar.Progress(), 0.8f);  // the finish line stands inside the last piece
    EXPECT_FLOAT_EQ(bar.fill->anchorMax.x, bar.Progress());
}

TEST_F(GameFlowTest, TheVerticalAxisStartsTheRunToo) {
    StartOnMenu();
    SendKey(Event::KeyDown, "w");
    Frames(1);
    EXPECT_EQ(state(), State::INGAME);
    EXPECT_EQ(Progressions(), std::vector<std::string>{"start 0"});
}

TEST_F(GameFlowTest, ReachingTheFinishWinsReportingTheLevelThenAdvancingTheSavedCounter) {
    StartOnMenu(4);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return state() != State::INGAME; }));
    EXPECT_EQ(state(), State::VICTORY);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start 4", "complete 4"}));
    ASSERT_EQ(Social("appEvent").size(), 1u);
    EXPECT_EQ(Social("appEvent")[0]["parameters"], nlohmann::json({{"level", 4}}));
    EXPECT_EQ(levels().Level(), 5);
    EXPECT_EQ(Saved("Level"), 5);
    EXPECT_EQ(Haptics(), std::vector<std::string>{"Success"});
    EXPECT_FALSE(follower().follow);  // the finish stops the runner
    EXPECT_EQ(flow().currentScreen.TryGet(), VictoryScreen::instance().TryGet());
    EXPECT_EQ(VictoryScreen::instance()->coinLabel->text,
              "+" + std::to_string(20 + VictoryScreen::LevelBonus(Player::Instance().playerLevel->instantLevel)));
    EXPECT_FALSE(Hud());
    FadeOut();
    EXPECT_EQ(ScreensUp(), std::vector<std::string>{"Victory"});
}

TEST_F(GameFlowTest, VictoryWritesTheNewCounterToTheStoreBeforeItReturns) {
    StartOnMenu(2);
    StartRun();
    flow().Victory();
    EXPECT_EQ(Saved("Level"), 3);
}

TEST_F(GameFlowTest, LeavingTheVictoryScreenShowsTheMenuWithTheNextLevelBuilt) {
    StartOnMenu();
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return state() == State::VICTORY; }));
    FadeOut();

    VictoryScreen::instance()->EarnCoinsFromVictory(0);
    EXPECT_EQ(state(), State::MENU);
    EXPECT_EQ(flow().currentScreen.TryGet(), &menu());
    EXPECT_EQ(menu().levelLabel->text, "LEVEL 2");
    EXPECT_EQ(Pieces().size(), 4u);  // the second level: start, bend, straight, finish
    EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
    EXPECT_EQ(follower().percent, 0.0);
    FadeOut();
    EXPECT_EQ(ScreensUp(), std::vector<std::string>{"Menu"});

    StartRun();
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start 0", "complete 0", "start 1"}));
}

TEST_F(GameFlowTest, DyingFailsTheRunWithTheCounterUnchanged) {
    StartOnMenu(3);
    StartRun();
    player().Die();
    EXPECT_EQ(state(), State::FAILED);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start 3", "fail 3"}));
    EXPECT_TRUE(Social("appEvent").empty());
    EXPECT_EQ(levels().Level(), 3);
    EXPECT_EQ(Haptics(), std::vector<std::string>{"Failure"});
    EXPECT_EQ(flow().currentScreen.TryGet(), InGameScreen::instance().TryGet()) << "the death is seen first";
    SitOutTheDeathBeat();
    EXPECT_EQ(flow().currentScreen.TryGet(), FailedScreen::instance().TryGet());
    FadeOut();
    EXPECT_EQ(ScreensUp(), std::vector<std::string>{"Failed"});

    flow().LoadMenuWindow();
    Frames(1);
    StartRun();
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start 3", "fail 3", "start 3"}));
}

TEST_F(GameFlowTest, RestartRebuildsTheLevelAndRevivesTheRunnerButKeepsStateAndScreenAndSendsNothing) {
    StartOnMenu();
    StartRun();
    Frames(30);
    player().playerControl->transform().SetLocalPosition({1.5f, 0.0f, 0.0f});
    player().Die();
    SitOutTheDeathBeat();
    FadeOut();
    std::vector<Chunk*> before = Pieces();
    const size_t reports = engine.journal().Channel("analytics").size();

    game().Restart();
    EXPECT_EQ(state(), State::FAILED);
    EXPECT_EQ(flow().currentScreen.TryGet(), FailedScreen::instance().TryGet());
    EXPECT_EQ(engine.journal().Channel("analytics").size(), reports);
    std::vector<Chunk*> after = Pieces();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << "piece " << i << " was not rebuilt";
    EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
    EXPECT_FALSE(follower().follow);
    EXPECT_EQ(follower().spline.TryGet(), after[0]->ChunkSpline.TryGet());
    EXPECT_EQ(follower().percent, 0.0);
    EXPECT_EQ(player().transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(player().playerControl->transform().localPosition(), glm::vec3(0.0f));

    Frames(1);
    EXPECT_EQ(GameObject::FindByPath("GameLevel")->children().size(), after.size());
    EXPECT_EQ(ScreensUp(), std::vector<std::string>{"Failed"});
}

// A run ends once: whatever ends it first decides, and a later end changes nothing.
TEST_F(GameFlowTest, ARunEndsOnce) {
    enum End { kNone, kWin, kLose };
    const struct {
        bool started;
        End first, second;
        State state;
        std::vector<std::string> reports;
        int level;
    } cases[] = {
        {true, kWin, kWin, State::VICTORY, {"start 0", "complete 0"}, 1},
        {true, kWin, kLose, State::VICTORY, {"start 0", "complete 0"}, 1},
        {true, kLose, kLose, State::FAILED, {"start 0", "fail 0"}, 0},
        {true, kLose, kWin, State::FAILED, {"start 0", "fail 0"}, 0},
        {false, kWin, kLose, State::MENU, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << c.started << ", ends " << c.first << " then " << c.second);
        engine.journal().Clear();
        save.DeleteAll();
        StartOnMenu();
        if (c.started) StartRun();
        for (End end : {c.first, c.second}) {
            if (end == kWin) game().Victory();
            if (end == kLose) game().Fail();
        }
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(Progressions(), c.reports);
        EXPECT_EQ(Saved("Level").value_or(0), c.level);
    }
}

// Whatever ended the last run, the menu holds a runner that is stopped, alive and at the start,
// and a death outside a run (which fails nothing) never leaves the next run unable to end.
TEST_F(GameFlowTest, EveryWayBackToTheMenuLeavesARunnerTheNextRunCanEnd) {
    const struct {
        const char* name;
        bool win;           // the run ends in a victory, else in a death
        bool dieOnTheMenu;  // then the runner dies behind the menu
    } cases[] = {{"win", true, false}, {"death", false, false}, {"win, then a death on the menu", true, true},
                 {"death, then a death on the menu", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.journal().Clear();
        Log::ClearJournal();
        save.DeleteAll();
        StartOnMenu();
        StartRun();
        Frames(10);
        if (c.win) game().Victory();
        else player().Die();
        flow().LoadMenuWindow();
        EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
        EXPECT_FALSE(follower().follow) << "stopped until the next tap";
        EXPECT_EQ(follower().percent, 0.0);
        FadeOut();
        if (c.dieOnTheMenu) player().Die();
        EXPECT_EQ(state(), State::MENU);

        StartRun();
        EXPECT_EQ(player().currentPlayerState, PlayerState::Alive);
        EXPECT_TRUE(follower().follow);
        const double before = follower().percent;
        Frames(10);
        EXPECT_GT(follower().percent, before) << "the runner runs";
        player().Die();
        EXPECT_EQ(state(), State::FAILED) << "and the run can end";
    }
}

// Any stored counter selects a level of the play order (of three here) and shows without
// wrapping; a win at the top of the range still moves on to the next level of the order.
TEST_F(GameFlowTest, AnyStoredCounterBuildsALevelAndAWinMovesOn) {
    const struct {
        int stored;
        size_t pieces;  // of the level built: 3, 4 and 2 for the three levels in order
        const char* label;
        const char* logged;  // a line of the log that says what was done, or ""
        size_t nextPieces;
        const char* nextLabel;
    } cases[] = {
        {-5, 3, "LEVEL 1", "saved value Level = -5 is outside 0..2147483647; using 0", 4, "LEVEL 2"},
        {std::numeric_limits<int>::min(), 3, "LEVEL 1", "is outside 0..2147483647; using 0", 4, "LEVEL 2"},
        {4, 4, "LEVEL 5", "", 2, "LEVEL 6"},
        {std::numeric_limits<int>::max(), 4, "LEVEL 2147483648", "it goes back one lap of 3 levels to 2147483645", 2,
         "LEVEL 2147483646"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine.journal().Clear();
        Log::ClearJournal();
        save.DeleteAll();
        save.SetInt("Level", c.stored);
        Load();
        Frames(1);
        EXPECT_TRUE(levels().HasLevel());
        EXPECT_EQ(Pieces().size(), c.pieces);
        EXPECT_EQ(menu().levelLabel->text, c.label);
        StartRun();
        game().Victory();
        flow().LoadMenuWindow();
        EXPECT_TRUE(levels().HasLevel());
        EXPECT_EQ(Pieces().size(), c.nextPieces);
        EXPECT_EQ(menu().levelLabel->text, c.nextLabel);
        if (*c.logged) {
            EXPECT_NE(JournalText().find(c.logged), std::string::npos) << JournalText();
        }
        // A stored value out of its range is a data fault the store reports; nothing else fails.
        EXPECT_EQ(CountLog(LogLevel::Error) + CountLog(LogLevel::Exception), c.stored < 0 ? 1 : 0) << JournalText();
    }
}

TEST_F(GameFlowTest, WithoutAControllerTheGameIsInPlayAtOnceAndItsEndsChangeNothing) {
    Load("scenes/no_controller.json");
    EXPECT_EQ(state(), State::INGAME);
    Frames(1);
    player().Die();
    game().Victory();
    game().Restart();
    EXPECT_EQ(state(), State::INGAME);
    EXPECT_EQ(levels().Level(), 0);
    EXPECT_FALSE(Saved("Level"));
    EXPECT_TRUE(Progressions().empty());
    EXPECT_TRUE(Haptics().empty());
    EXPECT_EQ(player().currentPlayerState, PlayerState::Dead);  // no restart revived it
}

TEST_F(GameFlowTest, ALevelTheCatalogueLacksLeavesTheMenuUpWithAMessageAndNoWayToStart) {
    Load("scenes/missing_level.json");
    Frames(1);
    EXPECT_EQ(CountLog(LogLevel::Error, {"nowhere"}), 1) << JournalText();
    EXPECT_EQ(flow().currentScreen.TryGet(), &menu());
    EXPECT_TRUE(menu().messageLabel->gameObject().activeSelf());
    EXPECT_FALSE(menu().messageLabel->text.empty());
    EXPECT_FALSE(follower().spline);  // the runner stands on no path

    Tap(kOpenGround);
    SendKey(Event::KeyDown, "up");
    Frames(1);
    EXPECT_EQ(state(), State::MENU);
    EXPECT_TRUE(Progressions().empty());
    EXPECT_FALSE(follower().follow);
}

// A win counts from what is stored, so erased progress does not come back with the next win.
TEST_F(GameFlowTest, DeletePrefsErasesTheWholeStoreWhileLiveServicesKeepWhatTheyRead) {
    save.SetInt("COINS", 40);
    save.SetInt("WEAPON_UPGRADE", 3);
    save.SetInt("GEM_UPGRADE", 2);
    save.SetInt("SomethingElse", 9);
    StartOnMenu(4);
    flow().DeletePrefs();
    EXPECT_TRUE(save.Entries().empty());
    EXPECT_EQ(levels().Level(), 4);
    levels().NextLevel();
    EXPECT_EQ(Saved("Level"), 1);
    EXPECT_EQ(levels().Level(), 1);
}

}  // namespace
