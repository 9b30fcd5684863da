/*
 * Connects the runner's level, combat, steering and track follower, and switches them as a run
 * starts, ends and resets. Awake fetches the game data that Init, called from Start, passes on.
 * Two switches govern forward movement: the follower's follow flag, set by StartGame and cleared
 * by StopGame, and its enabled state, which Die turns off and Revive turns on. Other components
 * react through the callbacks called here.
 */
#include "runner/player.h"

#include "data/data_manager.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/spline/track_follower.h"
#include "runner/player_body.h"
#include "runner/player_combat.h"
#include "runner/player_control.h"
#include "runner/player_level.h"

void Player::Awake() {
    Manager<Player>::Awake();
    _data = &DataManager::Instance().GameData();
}

PlayerBody* Player::CurrentPlayerBody() const {
    return playerLevel ? playerLevel->currentPlayerBody.TryGet() : nullptr;
}

void Player::Init() {
    if (playerLevel) playerLevel->Init(*_data);
    if (playerCombat) playerCombat->Init(*_data, playerLevel.TryGet(), playerControl.TryGet());
    // Steering gets the address of the state, so it can see later changes and ignore input unless
    // the runner is alive.
    if (playerControl) playerControl->Init(&currentPlayerState);
    playerFollower->followSpeed = _data->GameplayData().SpeedPlayer();
    onVictory.Register(this, &Player::StopSteering);
}

void Player::StopSteering() {
    // Revive, which Reset calls, enables the steering again for the next run.
    if (playerControl) playerControl->SetEnabled(false);
}

void Player::Update() {
    // Looked up anew each time, so a body the runner has just changed into gets the flag too.
    PlayerBody* body = CurrentPlayerBody();
    if (body && body->animator && playerFollower) body->animator->SetBool("Running", playerFollower->follow);
}

void Player::StartGame() { playerFollower->follow = true; }

void Player::StopGame() { playerFollower->follow = false; }

void Player::Die() {
    // Called before anything changes, so its listeners find the runner as it was; those of onDie,
    // called last, find it dead with movement and steering off.
    onFail.Call();
    playerFollower->follow = false;
    currentPlayerState = PlayerState::Dead;
    if (PlayerBody* body = CurrentPlayerBody(); body && body->animator) body->animator->SetBool("IsDead", true);
    playerFollower->SetEnabled(false);
    if (playerControl) playerControl->SetEnabled(false);
    onDie.Call();
}

// Leaves the follow flag as it is: after Die the runner stands still until StartGame. Steering's
// Reset also puts the runner back at the middle of the track.
void Player::Revive() {
    currentPlayerState = PlayerState::Alive;
    playerFollower->SetEnabled(true);
    if (playerControl) {
        playerControl->SetEnabled(true);
        playerControl->Reset();
    }
}

void Player::Reset() {
    // Listeners run before the runner is revived; combat drops its current gate here.
    onReset.Call();
    Revive();
    // Stopped until the next run starts it, whatever ended the last one.
    playerFollower->follow = false;
}

void Player::Describe(Fields& f) {
    f.Add("currentPlayerState", &Player::currentPlayerState)
        .Doc("alive, dead or won")
        .Add("playerControl", &Player::playerControl)
        .Doc("the steering")
        .Set()
        .Add("playerCombat", &Player::playerCombat)
        .Doc("the gate and item contacts")
        .Set()
        .Add("playerLevel", &Player::playerLevel)
        .Doc("the runner's level and bodies")
        .Set()
        .Add("playerFollower", &Player::playerFollower)
        .Doc("carries the runner along the track")
        .Set()
        .Rule<Player>("playerFollower", [](const Player& p) {
            const TrackFollower* follower = p.playerFollower.TryGet();
            return follower && follower->follow ? "its follow switch must be authored off; a run switches it on" : "";
        });
}

void Player::Methods(MethodTable& m) {
    m.Add("StartGame", &Player::StartGame)
        .Add("StopGame", &Player::StopGame)
        .Add("Die", &Player::Die)
        .Add("Revive", &Player::Revive)
        .Add("Reset", &Player::Reset);
}
