#pragma once
// A small game in the real engine: the content of tests/fixtures/game_scene (a three-level
// catalogue of short track pieces, a runner, the four screens under a canvas and the scene
// services), progress saved in an SQLite file of its own, and helpers that feed input the way
// the window backend does and read what the outside services were told.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/content/content_db.h"
#include "platform/core/engine_fixture.h"
#include "platform/input_state.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"
#include "ui/game_manager.h"

class Chunk;
class LevelManager;
class MenuScreen;
class Player;
class PlaytimeController;
class TrackFollower;

class GameFixture : public EngineFixture {
protected:
    using Event = InputState::EventKind;
    using State = GameManager::GameState;

    GameFixture();

    // The fixture content, opened on first use.
    ContentDb& Content();
    // Builds a scene of the fixture content, named by its file; no frame runs yet.
    void Load(const std::string& scene = "scenes/game.json");
    // Frames until `done` holds; false if it did not within `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit = 2000);

    // What a second connection to the save file reads: only what was written already.
    std::optional<int32_t> Saved(const std::string& key);

    // Input for the next frame.
    void Send(Event kind, glm::vec2 at = {0.0f, 0.0f});
    void SendKey(Event kind, const std::string& key);
    // A press on one frame and the release on the next, at one pixel.
    void Tap(glm::vec2 at);

    // The analytics progression events as "start 0", "complete 1", ..., in the order sent.
    std::vector<std::string> Progressions();
    // The social events of one kind ("appEvent", "init", ...).
    std::vector<nlohmann::json> Social(const std::string& event);
    std::vector<std::string> Haptics();

    State state();
    GameManager& game();
    LevelManager& levels();
    Player& player();
    TrackFollower& follower();
    PlaytimeController& flow();
    MenuScreen& menu();
    // The pieces of the level built last, in track order.
    std::vector<Chunk*> Pieces();

    TempFolder folder;
    SqliteStore save{folder.Path() / "save.db"};

private:
    std::unique_ptr<ContentDb> content_;
};
