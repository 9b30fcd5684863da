#include "game_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "app/game_types.h"
#include "data/chunk.h"
#include "flow/level_manager.h"
#include "runner/player.h"
#include "ui/menu_screen.h"
#include "ui/playtime_controller.h"

GameFixture::GameFixture() {
    RegisterAllTypes();
    engine.SetStore(&save);
}

ContentDb& GameFixture::Content() {
    if (!content_) content_ = std::make_unique<ContentDb>(GR_FIXTURES "/game_scene", engine);
    return *content_;
}

void GameFixture::Load(const std::string& scene) {
    const auto& scenes = Content().scenes();
    auto it = std::find(scenes.begin(), scenes.end(), scene);
    if (it == scenes.end()) throw std::invalid_argument(scene + " is not in the fixture's scene list");
    engine.LoadSceneNow(static_cast<int>(it - scenes.begin()));
}

bool GameFixture::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

std::optional<int32_t> GameFixture::Saved(const std::string& key) {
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

std::vector<std::string> GameFixture::Progressions() {
    std::vector<std::string> out;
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

GameFixture::State GameFixture::state() { return game().currentGameState; }
GameManager& GameFixture::game() { return GameManager::Instance(); }
LevelManager& GameFixture::levels() { return LevelManager::Instance(); }
Player& GameFixture::player() { return Player::Instance(); }
TrackFollower& GameFixture::follower() { return *player().playerFollower; }
PlaytimeController& GameFixture::flow() { return *PlaytimeController::instance; }
MenuScreen& GameFixture::menu() { return *MenuScreen::instance; }

std::vector<Chunk*> GameFixture::Pieces() {
    std::vector<Chunk*> out;
    for (const auto& chunk : levels().levelCreator()->Chunks()) out.push_back(chunk.TryGet());
    return out;
}
