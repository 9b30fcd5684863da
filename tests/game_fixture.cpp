/*
 * Runs the game from fixture content for other tests: it loads a scene, moves time forward, queues
 * input and reads the results back. The constructor registers the types and hands the engine a
 * store before any scene is loaded; Load then opens the content and builds a scene, and frames
 * bring it to life. The accessors near the end reach the live singletons, so they need a loaded
 * scene.
 */
#include "game_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "data/chunk.h"
#include "flow/level_manager.h"
#include "runner/gates/gate_group.h"
#include "runner/player.h"
#include "runner/player_level.h"
#include "ui/menu_screen.h"
#include "ui/playtime_controller.h"
#include "ui/ui_types.h"

GameFixture::GameFixture(std::string contentDir, double step) : contentDir_(std::move(contentDir)), step_(step) {
    RegisterGameTypes();
    engine.SetStore(&save);
}

ContentDb& GameFixture::Content() {
    // Opened once and kept, so later loads in the same test share it.
    if (!content_) content_ = std::make_unique<ContentDb>(contentDir_, engine);
    return *content_;
}

void GameFixture::Load(int scene) {
    // Called for its effect alone: the content has to be open before the engine builds a scene
    // from it.
    Content();
    engine.LoadSceneNow(scene);
}

void GameFixture::Load(const std::string& scene) {
    const auto& scenes = Content().scenes();
    auto it = std::find(scenes.begin(), scenes.end(), scene);
    if (it == scenes.end()) throw std::invalid_argument(scene + " is not in the fixture's scene list");
    // The position in the content's scene list is the engine's scene number.
    engine.LoadSceneNow(static_cast<int>(it - scenes.begin()));
}

void GameFixture::StartAt(int startLevel, const std::function<void()>& beforeFirstFrame) {
    // Written before Load, so that it is in place when the first frame sets the runner's level.
    save.SetInt("WEAPON_UPGRADE", startLevel);
    Load();
    if (beforeFirstFrame) beforeFirstFrame();
    Frames(1);
    ASSERT_EQ(playerLevel().currentLevel, startLevel) << Problems();
}

// The added half rounds to the nearest count: 0.3 / 0.1 comes out just under 3 and would otherwise
// be cut to 2.
void GameFixture::RunFor(double seconds) { Frames(static_cast<int>(seconds / step_ + 0.5)); }

bool GameFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    // Tests the condition before each frame, so one that already holds costs no frame; the check
    // after the loop covers the last frame run.
    for (double t = 0.0; t < seconds; t += step_) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

GameObject* GameFixture::Spawn(const std::string& prefab, glm::vec3 position) {
    // glm takes w first, so this is the identity rotation.
    return GameObject::Instantiate(*Content().LoadPrefab(prefab), position, glm::quat(1, 0, 0, 0));
}

GateGroup& GameFixture::PlaceGates(const std::vector<GateConfig>& gates, float z, bool forceValues) {
    GameObject* row = Spawn(gates.size() > 2 ? "prefabs/gate_group3.json" : "prefabs/gate_group2.json", {0.0f, 0.0f, z});
    GateGroup& group = *row->GetComponent<GateGroup>();
    group.gates = gates;
    group.forceValues = forceValues;
    return group;
}

GateConfig GameFixture::Config(GateType type, int level) {
    GateConfig config;
    config.gateType = type;
    config.level = level;
    return config;
}

std::optional<int32_t> GameFixture::Saved(const std::string& key) {
    // Opened anew on each call, so it reads the file and not what the save connection may hold
    // unwritten.
    SqliteStore reader(folder.Path() / "save.db");
    return reader.GetInt(key);
}

void GameFixture::Send(Event kind, glm::vec2 at) { engine.input().Queue({kind, at, ""}); }

void GameFixture::SendKey(Event kind, const std::string& key) { engine.input().Queue({kind, {0.0f, 0.0f}, key}); }

void GameFixture::Tap(glm::vec2 at) {
    Send(Event::PointerDown, at);
    Frames(1);
    Send(Event::PointerUp, at);
    Frames(1);
}

void GameFixture::StartRun() { MenuScreen::instance()->StartGame(); }

std::vector<std::string> GameFixture::Progressions() {
    std::vector<std::string> out;
    // Reading the event through value() with a default passes over entries that have no such key
    // instead of throwing.
    for (const auto& e : engine.journal().Channel("analytics"))
        if (e.value("event", "") == "progression")
            out.push_back(e["status"].get<std::string>() + " " + e["progression"].get<std::string>());
    return out;
}

std::vector<nlohmann::json> GameFixture::Social(const std::string& event) {
    std::vector<nlohmann::json> out;
    for (const auto& e : engine.journal().Channel("social"))
        if (e.value("event", "") == event) out.push_back(e);
    return out;
}

std::vector<std::string> GameFixture::Haptics() {
    std::vector<std::string> out;
    for (const auto& e : engine.journal().Channel("haptics")) out.push_back(e["kind"].get<std::string>());
    return out;
}

int GameFixture::Haptics(const std::string& kind) {
    int n = 0;
    for (const auto& entry : engine.journal().Channel("haptics")) n += entry.value("kind", "") == kind ? 1 : 0;
    return n;
}

std::string GameFixture::Problems() {
    std::string out;
    for (const LogLine& line : Log::Journal())
        if (line.level != LogLevel::Info) out += line.text + "\n";
    return out;
}

GameFixture::State GameFixture::state() { return game().currentGameState; }
GameManager& GameFixture::game() { return GameManager::Instance(); }
LevelManager& GameFixture::levels() { return LevelManager::Instance(); }
Player& GameFixture::player() { return Player::Instance(); }
PlayerLevel& GameFixture::playerLevel() { return *Player::Instance().playerLevel; }
TrackFollower& GameFixture::follower() { return *player().playerFollower; }
PlaytimeController& GameFixture::flow() { return *PlaytimeController::instance(); }
MenuScreen& GameFixture::menu() { return *MenuScreen::instance(); }

std::vector<Chunk*> GameFixture::Pieces() {
    std::vector<Chunk*> out;
    // These raw pointers hold only until the pieces are destroyed, so callers ask again after a
    // rebuild.
    for (const auto& chunk : levels().levelCreator()->Chunks()) out.push_back(chunk.TryGet());
    return out;
}
