#pragma once
#include <memory>
#include <string>

#include "data/game_data.h"
#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/persistent_int.h"
#include "platform/scene/singleton.h"
#include "track/follow_follower.h"
#include "track/level_creator.h"

class Player;

// The player's progress through the levels: the persisted counter of levels won, and the
// building of the level that counter selects.
class LevelManager : public Manager<LevelManager> {
public:
    PersistentInt persistentLevel{"Level", 0, 0};
    CallbackList<> onIncreaseLevel;

    // The stored counter as the game uses it: a negative one reads as 0 (and is logged once).
    int Level();
    void NextLevel();
    std::string GetLevelText();
    // Removes the built track and builds the level the counter selects. Throws
    // std::runtime_error (after logging which id is missing) when the catalogue cannot supply it.
    void GoToLevel();
    void CreateNewLevel();
    void DeleteOldLevel();
    void CreateLevelCreators();
    // Whether the last build succeeded (a track stands and the runner is on it).
    bool HasLevel() const { return hasLevel_; }
    const LevelCreator* levelCreator() const { return _levelCreator.get(); }
    // How many gate rows stand on the pieces up to the one the runner is on (1 = the first row's
    // piece); 0 before the first row or without a level.
    int GateRowReached() const;

    void Awake() override;
    void Start() override { CreateLevelCreators(); }
    void OnDestroy() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    std::unique_ptr<LevelCreator> _levelCreator;
    std::unique_ptr<FollowFollower> _levelFollower;
    const ::GameData* _data = nullptr;
    Ref<Player> _player;
    bool hasLevel_ = false;
};
