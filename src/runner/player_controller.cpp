/*
 * Settles at wake-up which runner is in play: one already in the scene wins, and only without it
 * is the template copied and kept, with this object, across scene loads. FindPlayerAndChangeIt
 * then lets the kept runner stand in for a different one the search returns.
 */
#include "runner/player_controller.h"

#include "platform/core/log.h"
#include "platform/scene/reference_codec.h"
#include "runner/player.h"

void PlayerController::Awake() {
    Singleton::Awake();
    if (Player* live = GameObject::FindFirst<Player>()) {
        currentPlayer = live;
        return;
    }
    if (!playerPrefab) {
        Log::Error("No Player in the scene");
        return;
    }
    currentPlayer = GameObject::Instantiate(*playerPrefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    GameObject::DontDestroyOnLoad(&gameObject());
    GameObject::DontDestroyOnLoad(&currentPlayer->gameObject());
    FindPlayerAndChangeIt();
}

void PlayerController::FindPlayerAndChangeIt() {
    Player* found = GameObject::FindFirst<Player>();
    // Stops when the search returns the kept runner itself, which would otherwise be destroyed
    // below.
    if (!found || found == currentPlayer.TryGet()) return;
    // From here currentPlayer must refer to a live runner.
    Transform& t = currentPlayer->transform();
    t.SetPositionAndRotation(found->transform().position(), found->transform().rotation());
    currentPlayer->gameObject().SetActive(true);
    GameObject::Destroy(&found->gameObject());
}

void PlayerController::Describe(Fields& f) {
    f.Add("playerPrefab", &PlayerController::playerPrefab)
        .Doc("made when no runner is in the scene; kept across scene loads")
        .Add("currentPlayer", &PlayerController::currentPlayer)
        .Doc("the runner in play");
}
