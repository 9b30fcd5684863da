/*
 * Listens for screen changes and switches its own object on or off by the type of the screen
 * loaded.
 */
#include "ui/in_game_ui_checker.h"

#include "platform/scene/game_object.h"
#include "ui/in_game_screen.h"
#include "ui/playtime_controller.h"

void InGameUIChecker::Start() {
    if (!PlaytimeController::instance()) return;
    PlaytimeController::instance()->onScreenLoaded.Register(this, &InGameUIChecker::CheckUI);
    // The screen current at registration is checked by hand; if there is none, the cast gives null
    // and the object is hidden.
    CheckUI(PlaytimeController::instance()->currentScreen.TryGet());
}

void InGameUIChecker::OnDestroy() {
    if (PlaytimeController::instance()) PlaytimeController::instance()->onScreenLoaded.UnregisterAll();
}

void InGameUIChecker::CheckUI(UiWindow* obj) { gameObject().SetActive(dynamic_cast<InGameScreen*>(obj) != nullptr); }
