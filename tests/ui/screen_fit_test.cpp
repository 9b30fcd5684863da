// The shipped interface on four shapes of screen (3:4, 9:16, 9:19.5, 16:9): on each screen a
// player meets, every text fits its own rectangle and lies wholly on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/engine.h"
#include "platform/scene/ui/canvas.h"
#include "platform/store/memory_store.h"
#include "runner/player.h"
#include "ui/label_fit.h"
#include "ui/menu_screen.h"
#include "ui/settings_popup.h"
#include "ui/ui_types.h"

namespace screen_fit_test {

// The moments run in array order on one engine, so `reach` starts from the state the previous
// moment left behind and need not restore anything afterwards.
struct Moment {
    const char* name;
    const char* screen;  // the object whose texts are checked
    std::function<void()> reach;
};

class ScreenFit : public ::testing::TestWithParam<glm::ivec2> {
protected:
    // The store and the screen size are in place before scene 0 loads, so the load already sees
    // both. Two frames then run before a test looks at anything.
    ScreenFit() : engine_(1) {
        Log::SetEcho(false);
        RegisterGameTypes();
        engine_.SetStore(&store_);
        engine_.input().SetScreenSize(GetParam());
        content_ = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine_);
        engine_.LoadSceneNow(0);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(1.0 / 60.0);
    }

    // The canvas size is worked out for the tested screen, and the texts are measured against it.
    // The count must be above zero, because a screen with no texts would otherwise pass without
    // checking anything.
    void ExpectTextsFit(const Moment& moment) {
        SCOPED_TRACE(moment.name);
        GameObject& screen = *GameObject::FindByPath(moment.screen);
        const glm::vec2 canvas = GameObject::FindByPath("Canvas")->GetComponent<Canvas>()->SizeFor(GetParam());
        EXPECT_GT(LabelFit::Expect(screen, canvas, 0.5f), 0) << "the screen shows texts";
    }

    // Declared before the engine, which holds a pointer to it, so it is destroyed after the
    // engine. The content, built on the engine, is declared last and goes first.
    MemoryStore store_;
    Engine engine_;
    std::unique_ptr<ContentDb> content_;
};

TEST_P(ScreenFit, EveryTextOfEveryScreenFits) {
    const Moment moments[] = {
        {"the menu with the first hints", "Canvas/Menu", [] {}},
        {"the settings dialog", "Canvas/Popups/Settings", [this] {
             SettingsPopup::Instance().AddPopupToQueue();
             Frames(30);
         }},
        {"a run with its HUD", "Canvas/InGame", [this] {
             // The dialog opened by the moment before is still up. It is closed and given half a
             // second (30 frames of 1/60 s) before the run starts.
             SettingsPopup::Instance().Close();
             Frames(30);
             MenuScreen::Instance().StartGame();
             Frames(30);
         }},
        {"the failed screen", "Canvas/Failed", [this] {
             Player::Instance().Die();
             Frames(60);
         }},
    };
    for (const Moment& moment : moments) {
        moment.reach();
        ExpectTextsFit(moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         ::testing::Values(glm::ivec2{1536, 2048}, glm::ivec2{1080, 1920}, glm::ivec2{1170, 2532},
                                           glm::ivec2{1920, 1080}, glm::ivec2{390, 844}),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace screen_fit_test
