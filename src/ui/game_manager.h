/*
 * Declares the link between the runner's end-of-run events and the game's screens, together with
 * its state enum and the table that gives each state a name.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/scene/singleton.h"

class PlaytimeController;
class Player;
class LevelManager;

// The entry point the game calls when a run fails, is won or is restarted.
class GameManager : public Manager<GameManager> {
public:
    enum class GameState : int32_t { MENU = 0, INGAME = 1, FAILED = 2, VICTORY = 3 };

    GameState currentGameState = GameState::MENU;

    void Fail();
    void Victory();
    void Restart();

    void Awake() override;
    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    // Empty when the scene has no playtime controller, so test it before use.
    Ref<PlaytimeController> _playtimeController;
    Ref<Player> _player;
    Ref<LevelManager> _levelManager;
};

// Stands after the class because the nested GameState cannot be named before the class is
// complete.
template <>
struct EnumNames<GameManager::GameState> {
    using S = GameManager::GameState;
    // A state added to the enum needs a pair here too, or it has no name.
    static constexpr std::pair<S, std::string_view> values[] = {
        {S::MENU, "MENU"}, {S::INGAME, "INGAME"}, {S::FAILED, "FAILED"}, {S::VICTORY, "VICTORY"}};
};
