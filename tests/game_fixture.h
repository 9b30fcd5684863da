#pragma once
// The game in the real engine on one of two small fixture contents, progress saved in an SQLite
// file of its own, and the helpers that feed input the way the window backend does, place track
// pieces by hand and read what the outside services were told.
// - kGameScene (tests/fixtures/game_scene): a three-level catalogue of short track pieces, a
//   runner, the four screens under a canvas and the scene services;
// - kGameplay (tests/fixtures/gameplay): the services, the screens, a runner, and prefabs of
//   gates, items and finishes to place on the track.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/engine_fixture.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input_state.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"
#include "runner/gates/gate_config.h"
#include "ui/game_manager.h"

class Chunk;
class GateGroup;
class LevelManager;
class MenuScreen;
class Player;
class PlayerLevel;
class PlaytimeController;
class TrackFollower;

class GameFixture : public EngineFixture {
protected:
    using Event = InputState::EventKind;
    using State = GameManager::GameState;

    static constexpr const char* kGameScene = GR_FIXTURES "/game_scene";
    static constexpr const char* kGameplay = GR_FIXTURES "/gameplay";
    // Scenes of kGameplay. 0: the whole flow, the menu shown on the first frame, thresholds 5,
    // 12, 30. 1: services and a runner only, thresholds 5, 15, 30.
    static constexpr int kFlowScene = 0;
    static constexpr int kWideThresholdsScene = 1;

    // `step` is the frame time of Frames(count), RunFor and RunUntil.
    explicit GameFixture(std::string contentDir = kGameScene, double step = 0.02);

    // The fixture content, opened on first use.
    ContentDb& Content();
    // Builds a scene of the fixture content, by number or by file; no frame runs yet.
    void Load(int scene = 0);
    void Load(const std::string& scene);
    // The menu's first show resets the runner to the bought start level `startLevel`;
    // `beforeFirstFrame` may add to the scene first.
    void StartAt(int startLevel, const std::function<void()>& beforeFirstFrame = {});

    using EngineFixture::Frames;
    void Frames(int count) { EngineFixture::Frames(count, step_); }
    // Frames until `seconds` have passed.
    void RunFor(double seconds);
    // Frames until `done` holds; false if it did not within `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 40.0);
    double step() const { return step_; }

    // A copy of a prefab of the fixture content, live in the scene, at a world position.
    GameObject* Spawn(const std::string& prefab, glm::vec3 position);
    template <class T>
    T& Find(const std::string& path) {
        GameObject* o = GameObject::FindByPath(path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no " + path + " with the expected component");
        return *c;
    }
    // A group of 2 or 3 gates standing across the track at `z`, configured before its first frame.
    GateGroup& PlaceGates(const std::vector<GateConfig>& gates, float z, bool forceValues = true);
    static GateConfig Config(GateType type, int level);

    // What a second connection to the save file reads: only what was written already.
    std::optional<int32_t> Saved(const std::string& key);

    // Input for the next frame.
    void Send(Event kind, glm::vec2 at = {0.0f, 0.0f});
    void SendKey(Event kind, const std::string& key);
    // A press on one frame and the release on the next, at one pixel.
    void Tap(glm::vec2 at);
    // The run as a tap on the menu starts it.
    void StartRun();

    // The analytics progression events as "start 0", "complete 1", ..., in the order sent.
    std::vector<std::string> Progressions();
    // The social events of one kind ("appEvent", "init", ...).
    std::vector<nlohmann::json> Social(const std::string& event);
    // Every haptic request in order, or how many were of one kind.
    std::vector<std::string> Haptics();
    int Haptics(const std::string& kind);
    // Every error and exception of the log, one per line, for failure messages.
    static std::string Problems();

    State state();
    GameManager& game();
    LevelManager& levels();
    Player& player();
    PlayerLevel& playerLevel();
    TrackFollower& follower();
    PlaytimeController& flow();
    MenuScreen& menu();
    // The pieces of the level built last, in track order.
    std::vector<Chunk*> Pieces();

    TempFolder folder;
    SqliteStore save{folder.Path() / "save.db"};

private:
    std::string contentDir_;
    double step_;
    std::unique_ptr<ContentDb> content_;
};
