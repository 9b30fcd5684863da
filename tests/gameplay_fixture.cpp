/*
 * Runs the game without a window on one fixture content, with the log kept quiet and a save file
 * per test. Load has to come first, because spawning, the runner accessors and StartRun all work
 * on the loaded scene. Time moves only through frames of the fixed step kDt, and results are read
 * back from the haptics channel and the log journal.
 */
#include "gameplay_fixture.h"

#include "app/game_types.h"
#include "runner/gate_group.h"
#include "runner/player.h"
#include "runner/player_level.h"
#include "ui/menu_screen.h"

// The log is shared by the whole process, so lines of an earlier test are cleared before this one
// counts its own.
GameplayFixture::GameplayFixture() : store(std::make_unique<SqliteStore>(folder.Path() / "save.db")) {
    Log::SetEcho(false);
    Log::ClearJournal();
    RegisterAllTypes();
    engine.SetStore(store.get());
}

// Echo is a process-wide switch as well; turning it back on keeps later tests from running silent.
GameplayFixture::~GameplayFixture() { Log::SetEcho(true); }

void GameplayFixture::Load(int scene) {
    // Each load opens the content afresh and drops the earlier ContentDb, so prefabs obtained from
    // that one must not be used afterwards.
    content = std::make_unique<ContentDb>(std::string(GR_FIXTURES) + "/gameplay", engine);
    engine.LoadSceneNow(scene);
}

void GameplayFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kDt);
}

void GameplayFixture::RunFor(double seconds) {
    // Rounded to the nearest frame: 0.05 s gives 5.5, cut to 5.
    int frames = static_cast<int>(seconds / kDt + 0.5);
    Frames(frames);
}

GameObject* GameplayFixture::Spawn(const std::string& prefab, glm::vec3 position) {
    return GameObject::Instantiate(*content->LoadPrefab(prefab), position, glm::quat(1, 0, 0, 0));
}

GateGroup& GameplayFixture::PlaceGates(const std::vector<GateConfig>& gates, float z, bool forceValues) {
    GameObject* row = Spawn(gates.size() > 2 ? "prefabs/gate_group3.json" : "prefabs/gate_group2.json", {0.0f, 0.0f, z});
    GateGroup& group = *row->GetComponent<GateGroup>();
    // The copy still holds the prefab's gates here; they are replaced before a frame can run.
    group.gates = gates;
    group.forceValues = forceValues;
    return group;
}

GateConfig GameplayFixture::Config(GateType type, int level) {
    GateConfig config;
    config.gateType = type;
    config.level = level;
    return config;
}

Player& GameplayFixture::runner() { return Player::Instance(); }

PlayerLevel& GameplayFixture::runnerLevel() { return *Player::Instance().playerLevel; }

void GameplayFixture::StartRun() { MenuScreen::instance->StartGame(); }

int GameplayFixture::Haptics(const std::string& kind) {
    int n = 0;
    for (const auto& entry : engine.journal().Channel("haptics")) n += entry.value("kind", "") == kind ? 1 : 0;
    return n;
}

int GameplayFixture::LogCount(LogLevel level, const std::string& part) const {
    int n = 0;
    // The conditional binds looser than && and ==, so a line adds 1 only when both level and text
    // match.
    for (const LogLine& line : Log::Journal()) n += line.level == level && line.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

std::string GameplayFixture::Problems() {
    std::string out;
    for (const LogLine& line : Log::Journal())
        if (line.level != LogLevel::Info) out += line.text + "\n";
    return out;
}
