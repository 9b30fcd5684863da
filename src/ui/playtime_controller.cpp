/*
 * Moves the game between menu, run, failure and victory, keeping the game state, the reports, the
 * feedback and the visible screen in step. Start shows the menu, StartGame opens a run, and Fail
 * or Victory ends it; both act only while the state is INGAME, so whichever comes first wins. A
 * failure shows its screen through a delayed routine, which checks the state again before it acts.
 */
#include "ui/playtime_controller.h"

#include "feedback/sound_manager.h"
#include "feedback/time_manager.h"
#include "feedback/vibration_manager.h"
#include "flow/level_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/store/key_value_store.h"
#include "services/analytics_manager.h"
#include "ui/failed_screen.h"
#include "ui/game_manager.h"
#include "ui/in_game_screen.h"
#include "ui/menu_screen.h"
#include "ui/ui_window.h"
#include "ui/victory_screen.h"

void PlaytimeController::Awake() {
    Singleton::Awake();
    allScreens.clear();
    // The search begins at the root because the screens need not lie below this object.
    for (UiWindow* w : transform().root().gameObject().GetComponentsInChildren<UiWindow>(true)) allScreens.push_back(w);
}

void PlaytimeController::Start() {
    UiWindow::Show<MenuScreen>();
    Time::SetTargetFrameRate(60);
}

void PlaytimeController::StartGame() {
    GameManager::Instance().currentGameState = GameManager::GameState::INGAME;
    AnalyticsManager::Instance().RegisterStart(LevelManager::Instance().Level());
    UiWindow::Show<InGameScreen>();
}

void PlaytimeController::Fail() {
    GameManager& game = GameManager::Instance();
    // Without this check a second hit, or one after the win, would report and play the failure
    // again and start another delayed screen.
    if (game.currentGameState != GameManager::GameState::INGAME) return;  // a run ends once
    game.currentGameState = GameManager::GameState::FAILED;
    AnalyticsManager::Instance().RegisterFail(LevelManager::Instance().Level());
    VibrationManager::Instance().Fail();
    SoundManager::Instance().Play("fail");
    // The world slows so the fatal meeting can be seen, and returns to speed as the screen shows.
    if (TimeManager::Exists()) TimeManager::Instance().SmallStop(kDeathBeat * kDeathSlowScale, kDeathSlowScale);
    // SmallStop is given 0.5 * 0.25 = 0.125, which is how much slowed time passes in the 0.5 real
    // seconds this routine waits.
    StartRoutine(ShowFailedAfterBeat());
}

Routine PlaytimeController::ShowFailedAfterBeat() {
    // Real seconds, because at a time scale of 0.25 a wait of 0.5 game seconds would last 2 real
    // ones.
    co_await WaitRealSeconds(kDeathBeat);
    // The menu shown in the meantime has moved on from this failure.
    if (GameManager::Instance().currentGameState == GameManager::GameState::FAILED) UiWindow::Show<FailedScreen>();
}

void PlaytimeController::Victory() {
    GameManager& game = GameManager::Instance();
    if (game.currentGameState != GameManager::GameState::INGAME) return;  // a run ends once
    game.currentGameState = GameManager::GameState::VICTORY;
    LevelManager& levels = LevelManager::Instance();
    AnalyticsManager::Instance().RegisterCompletion(levels.Level());
    // Advances the level only after the completion is reported; the other way round, the report
    // would name the next level instead of the one just won.
    levels.NextLevel();
    VibrationManager::Instance().Victory();
    SoundManager::Instance().Play("win");
    UiWindow::Show<VictoryScreen>();
}

void PlaytimeController::LoadMenuWindow() {
    // Leaving the FAILED state here also makes a failure screen still waiting for its beat give
    // up.
    GameManager::Instance().currentGameState = GameManager::GameState::MENU;
    UiWindow::Show<MenuScreen>();
}

void PlaytimeController::DeletePrefs() {
    Engine& engine = Engine::Current();
    try {
        engine.store().DeleteAll();
    } catch (const std::exception& e) {
        // A store that cannot be erased is reported and the game goes on; the exception does not
        // reach the caller.
        engine.storeFailures().Report(std::string("cannot erase the saved progress: ") + e.what());
    }
}

void PlaytimeController::Describe(Fields& f) {
    f.Show("allScreens", &PlaytimeController::allScreens)
        .Doc("every screen below the scene's root, found at start")
        .Show("currentScreen", &PlaytimeController::currentScreen)
        .Doc("the screen shown");
}

void PlaytimeController::Methods(MethodTable& m) {
    m.Add("StartGame", &PlaytimeController::StartGame)
        .Add("Fail", &PlaytimeController::Fail)
        .Add("Victory", &PlaytimeController::Victory)
        .Add("LoadMenuWindow", &PlaytimeController::LoadMenuWindow)
        .Add("DeletePrefs", &PlaytimeController::DeletePrefs);
}
