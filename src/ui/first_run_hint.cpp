#include "ui/first_run_hint.h"

#include "flow/level_manager.h"
#include "platform/method_table.h"
#include "ui/menu_screen.h"

void FirstRunHint::Start() {
    MenuScreen::instance->onShow.Register(this, &FirstRunHint::Refresh);
    Refresh();
}

void FirstRunHint::Refresh() { gameObject().SetActive(LevelManager::Instance().Level() == 0); }

void FirstRunHint::Methods(MethodTable& m) { m.Add("Refresh", &FirstRunHint::Refresh); }
