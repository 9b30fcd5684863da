/*
 * Passes the failure screen's restart control on to GameManager.
 */
#include "ui/failed_screen.h"

#include "platform/method_table.h"
#include "ui/game_manager.h"

void FailedScreen::Restart() { GameManager::Instance().Restart(); }

void FailedScreen::Methods(MethodTable& m) { m.Add("Restart", &FailedScreen::Restart); }
