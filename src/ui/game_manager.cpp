/*
 * Passes the end of a run from the runner to the playtime controller, and restarts a run through
 * the runner and the level manager. Awake collects the references the other methods use, so it has
 * to run before them.
 */
#include "ui/game_manager.h"

#include "flow/level_manager.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "runner/player.h"
#include "ui/playtime_controller.h"

void GameManager::Awake() {
    Manager<GameManager>::Awake();
    _playtimeController = GameObject::FindFirst<PlaytimeController>();
    // A scene without a playtime controller counts as already in play; there Fail, Victory and
    // Restart do nothing.
    if (!_playtimeController) currentGameState = GameState::INGAME;
    _player = &Player::Instance();
    // The runner announces the end of a run; this is where it becomes the game's.
    _player->onFail.Register(this, &GameManager::Fail);
    _player->onVictory.Register(this, &GameManager::Victory);
    _levelManager = &LevelManager::Instance();
}

void GameManager::Fail() {
    if (_playtimeController) _playtimeController->Fail();
}

void GameManager::Victory() {
    if (_playtimeController) _playtimeController->Victory();
}

void GameManager::Restart() {
    if (!_playtimeController) return;
    // The runner is reset before the level is loaded, so GoToLevel starts from a runner already
    // reset.
    _player->Reset();
    _levelManager->GoToLevel();
}

void GameManager::Describe(Fields& f) {
    f.Add("currentGameState", &GameManager::currentGameState)
        .Doc("MENU, INGAME, FAILED or VICTORY")
        .Show("_playtimeController", &GameManager::_playtimeController)
        .Doc("performs the transitions");
}

void GameManager::Methods(MethodTable& m) {
    m.Add("Fail", &GameManager::Fail).Add("Victory", &GameManager::Victory).Add("Restart", &GameManager::Restart);
}
