#pragma once
// The game running headless on the small authored content of tests/fixtures/gameplay: the
// services, the screens, a runner, and prefabs of gates, items and finishes to place on the
// track. The store is a real SQLite file in a folder of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/content/content_db.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"
#include "runner/gate_config.h"

class GateGroup;
class Player;
class PlayerLevel;

class GameplayFixture : public ::testing::Test {
protected:
    // Scene 0: the whole flow, with the menu shown on the first frame and thresholds 5, 12, 30.
    static constexpr int kFlowScene = 0;
    // Scene 1: services and a runner only, with thresholds 5, 15, 30.
    static constexpr int kWideThresholdsScene = 1;
    static constexpr double kDt = 0.01;

    GameplayFixture();
    ~GameplayFixture() override;

    // Builds the scene; its first frame has not run yet.
    void Load(int scene = kFlowScene);
    void Frames(int count);
    // Frames of kDt until `seconds` of unscaled time have passed.
    void RunFor(double seconds);
    // Frames of kDt until `done` holds, at most `seconds`; whether it came to hold.
    template <class F>
    bool RunUntil(F&& done, double seconds = 10.0) {
        for (double t = 0.0; t < seconds; t += kDt) {
            if (done()) return true;
            engine.Frame(kDt);
        }
        return done();
    }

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

    Player& runner();
    PlayerLevel& runnerLevel();
    // The run as a tap on the menu starts it.
    void StartRun();

    int Haptics(const std::string& kind);
    int LogCount(LogLevel level, const std::string& part = "") const;
    // Every error and exception of the log, one per line, for failure messages.
    static std::string Problems();

    TempFolder folder;
    std::unique_ptr<SqliteStore> store;
    Engine engine;
    std::unique_ptr<ContentDb> content;
};
