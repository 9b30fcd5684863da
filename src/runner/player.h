#pragma once
#include "data/game_data.h"
#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/singleton.h"
#include "platform/scene/spline/track_follower.h"
#include "runner/player_state.h"

class PlayerControl;
class PlayerCombat;
class PlayerLevel;
class PlayerBody;

// The runner's hub: its state, forward movement, death, revival and reset.
class Player : public Manager<Player> {
public:
    PlayerState currentPlayerState = PlayerState::Alive;
    Ref<PlayerControl> playerControl;
    Ref<PlayerCombat> playerCombat;
    Ref<PlayerLevel> playerLevel;
    Ref<TrackFollower> playerFollower;
    CallbackList<> onFail;     // the run is lost: called first when the runner dies
    CallbackList<> onVictory;  // the run is won: the runner reached a finish
    CallbackList<> onDie;
    CallbackList<> onReset;

    PlayerBody* CurrentPlayerBody() const;

    void Init();
    void StartGame();
    void StopGame();
    void Die();
    void Revive();
    void Reset();
    // A won run takes no more steering: the runner stands at the finish until the next run.
    void StopSteering();

    void Awake() override;
    void Start() override { Init(); }
    void Update() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    const ::GameData* _data = nullptr;
};
