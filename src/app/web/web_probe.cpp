/*
 * Builds a snapshot of the running game as JSON text. State first lays out an object with its keys
 * in place, then looks up one game component after another and overwrites a key when its source is
 * found. Each lookup is independent, so a half-built scene still gives a complete object.
 */
#include "app/web/web_probe.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "feedback/time_manager.h"
#include "flow/level_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/text_label.h"
#include "platform/store/key_value_store.h"
#include "runner/player_control.h"
#include "ui/alert_popup.h"
#include "ui/game_manager.h"
#include "ui/playtime_controller.h"
#include "ui/ui_window.h"

std::string WebProbe::State(Engine& engine) {
    const InputState& input = engine.input();
    // Pairs that start with a string make this an object, while the two bare numbers under "size"
    // stay an array. Listing the keys here keeps them in the output even when nothing below fills
    // them.
    nlohmann::json state = {{"frame", engine.time().frameCount},
                            {"gameState", nullptr},
                            {"screen", nullptr},
                            {"runnerX", nullptr},
                            {"level", nullptr},
                            {"notice", nullptr},
                            {"paused", false},
                            {"mobile", input.isMobilePlatform()},
                            {"touchCount", input.touchCount()},
                            {"size", {input.screenSize().x, input.screenSize().y}},
                            {"store", nullptr}};
    // A storage that cannot be read shows as none; the game has reported it already where it read.
    try {
        // If Entries throws, nothing is assigned and "store" keeps its null.
        state["store"] = engine.store().Entries();
    } catch (const std::exception&) {
    }
    // Found, not made: Manager::Instance would add a service the scene lacks.
    if (GameManager* game = engine.FindFirst<GameManager>()) state["gameState"] = EnumName(game->currentGameState);
    // Two steps can come up empty: no controller yet, or a controller without a current screen.
    // Either leaves "screen" null.
    if (PlaytimeController* flow = PlaytimeController::instance().TryGet())
        if (UiWindow* screen = flow->currentScreen.TryGet()) state["screen"] = screen->gameObject().name;
    if (PlayerControl* control = engine.FindFirst<PlayerControl>())
        state["runnerX"] = control->transform().localPosition().x;
    // A popup that exists but is inactive, itself or through a parent, leaves "notice" null.
    if (AlertPopup* alert = AlertPopup::instance().TryGet(); alert && alert->gameObject().activeInHierarchy())
        if (const TextLabel* message = alert->message.TryGet()) state["notice"] = message->text;
    if (TimeManager* time = engine.FindFirst<TimeManager>()) state["paused"] = time->paused();
    if (LevelManager* levels = engine.FindFirst<LevelManager>()) state["level"] = levels->Level();
    return state.dump();
}
