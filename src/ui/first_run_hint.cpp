#include "ui/first_run_hint.h"

#include "flow/level_manager.h"
#include "platform/field_codecs.h"
#include "platform/method_table.h"
#include "platform/time.h"
#include "ui/menu_screen.h"

void FirstRunHint::Start() {
    UiWindow* shownBy = window ? window.Get() : MenuScreen::instance.Get();
    shownBy->onShow.Register(this, &FirstRunHint::Refresh);
    Refresh();
}

void FirstRunHint::Update() {
    if (seconds <= 0.0f) return;
    left_ -= Time::deltaTime();
    if (left_ <= 0.0f) gameObject().SetActive(false);
}

void FirstRunHint::Refresh() {
    left_ = seconds;
    gameObject().SetActive(LevelManager::Instance().Level() == 0);
}

void FirstRunHint::Describe(Fields& f) { f.Add("window", &FirstRunHint::window).Add("seconds", &FirstRunHint::seconds); }

void FirstRunHint::Methods(MethodTable& m) { m.Add("Refresh", &FirstRunHint::Refresh); }
