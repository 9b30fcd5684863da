/*
 * Keeps a hint up while the level counter is 0. Each showing of the window calls Refresh, which
 * refills the timer that Update runs down.
 */
#include "ui/first_run_hint.h"

#include "flow/level_manager.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "ui/menu_screen.h"

void FirstRunHint::Start() {
    UiWindow* shownBy = window ? window.Get() : MenuScreen::instance().Get();
    shownBy->onShow.Register(this, &FirstRunHint::Refresh);
    // The window may have shown before the listener was added, so the hint is brought up to date
    // at once.
    Refresh();
}

void FirstRunHint::Update() {
    // With seconds at 0 the timer also starts at 0, and without this return the first update would
    // hide the hint.
    if (seconds <= 0.0f) return;
    left_ -= Time::deltaTime();
    if (left_ <= 0.0f) gameObject().SetActive(false);
}

void FirstRunHint::Refresh() {
    left_ = seconds;
    gameObject().SetActive(LevelManager::Instance().Level() == 0);
}

void FirstRunHint::Describe(Fields& f) {
    f.Add("window", &FirstRunHint::window)
        .Doc("the window whose showing refreshes the hint; the menu when none")
        .Add("seconds", &FirstRunHint::seconds)
        .Doc("game seconds the hint stays after each refresh; 0 keeps it up");
}

void FirstRunHint::Methods(MethodTable& m) { m.Add("Refresh", &FirstRunHint::Refresh); }
