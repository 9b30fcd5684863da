#include "ui/failed_screen.h"

#include "platform/scene/method_table.h"
#include "ui/game_manager.h"
#include "ui/menu_screen.h"

void FailedScreen::Restart() {
    GameManager::Instance().Restart();
    // The rebuilt level starts at once, the way a tap on the menu starts a run.
    if (MenuScreen::Exists()) MenuScreen::Instance().StartGame();
}

void FailedScreen::Methods(MethodTable& m) { m.Add("Restart", &FailedScreen::Restart); }
