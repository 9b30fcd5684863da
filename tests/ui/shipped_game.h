#pragma once
// The shipped game in the real engine, progress in an SQLite file of its own, at a screen size,
// with taps placed on its controls the way a finger's land.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/temp_folder.h"

class ShippedGame {
public:
    // The scene loaded, `gemUpgrade`, `coins` and the level counter stored before the start.
    explicit ShippedGame(bool editor, glm::ivec2 size = {1080, 1920}, int gemUpgrade = 1, int coins = 0, int level = 0);
    ~ShippedGame();
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    void Frames(int n);
    // The middle of the object at `path`, in screen pixels.
    static glm::vec2 Centre(const std::string& path);
    // A press on one frame and the release on the next at the middle of the object at `path`.
    void Tap(const std::string& path);
    void TapAt(glm::vec2 at);
    int Coins();
    Engine& engine() { return engine_; }

private:
    TempFolder folder_;
    Engine engine_;
    std::unique_ptr<SqliteStore> store_;
    std::unique_ptr<ContentDb> content_;
};
