#include "ui/failed_screen.h"

#include "flow/game_manager.h"
#include "platform/method_table.h"

void FailedScreen::Restart() { GameManager::Instance().Restart(); }

void FailedScreen::Methods(MethodTable& m) { m.Add("Restart", &FailedScreen::Restart); }
