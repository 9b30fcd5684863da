/*
 * Switches between full screens and fades out the ones that leave. The static Show<T> walks the
 * controller's list, passing a match to ShowScreen and calling Hide on the rest; after that each
 * screen's own Update carries on the fade. A screen with waitForLeaving set may start transparent,
 * and FadeStep reveals it once no other screen is fading.
 */
#include "ui/ui_window.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/ui_group.h"
#include "ui/ui_fade.h"

const std::vector<Ref<UiWindow>>& UiWindow::Screens() { return PlaytimeController::instance()->allScreens; }

void UiWindow::ShowScreen(UiWindow& target) {
    PlaytimeController& controller = *PlaytimeController::instance();
    target.Show();
    // Listeners receive the new screen as the argument, while currentScreen is updated only after
    // they return.
    controller.onScreenLoaded.Call(&target);
    controller.currentScreen = &target;
}

void UiWindow::Show() {
    UiFade::Appear(*canvasGroup);
    hide = false;
    waiting_ = waitForLeaving && AnotherLeaving(*this);
    // Must follow Appear, which has just set alpha to 1.
    if (waiting_) canvasGroup->alpha = 0.0f;
    gameObject().SetActive(true);
    Play();
    onShow.Call();
}

bool UiWindow::AnotherLeaving(const UiWindow& self) {
    const std::vector<Ref<UiWindow>>& screens = Screens();
    return std::any_of(screens.begin(), screens.end(), [&self](const Ref<UiWindow>& s) {
        // `hide` stays true after a fade has ended, so the active check is what separates a screen
        // still fading from one already gone.
        return s.TryGet() && s.TryGet() != &self && s->hide && s->gameObject().activeInHierarchy();
    });
}

void UiWindow::Hide() {
    hide = true;
    UiFade::Leave(*canvasGroup);
    onHide.Call();
}

void UiWindow::Play() { UiFade::Replay(tweens); }

void UiWindow::CleanTweens() {
    // Replay dereferences every entry, so empty references are dropped on Awake.
    std::erase_if(tweens, [](const Ref<TweenPlayer>& t) { return !t; });
}

void UiWindow::GetTweens() {
    tweens.clear();
    for (TweenPlayer* t : gameObject().GetComponentsInChildren<TweenPlayer>(false)) tweens.push_back(t);
}

void UiWindow::FadeStep() {
    if (hide) UiFade::Step(*canvasGroup, gameObject(), hideSpeed);
    // A screen hidden again during its wait is not revealed; the next Show decides the wait anew.
    if (waiting_ && !hide && !AnotherLeaving(*this)) {
        waiting_ = false;
        canvasGroup->alpha = 1.0f;
        // The tweens started in Show ran while the screen was transparent, so they are played
        // again now that it can be seen.
        Play();
    }
}

void UiWindow::Update() { FadeStep(); }

void UiWindow::Describe(Fields& f) {
    f.Add("canvasGroup", &UiWindow::canvasGroup)
        .Doc("its alpha fades the screen")
        .Add("tweens", &UiWindow::tweens)
        .Doc("replayed on every show")
        .Set()
        .Add("hide", &UiWindow::hide)
        .Doc("true while fading out")
        .Add("hideSpeed", &UiWindow::hideSpeed)
        .Doc("alpha lost per real second while fading out")
        .Range(0, 1e6)
        .Add("waitForLeaving", &UiWindow::waitForLeaving)
        .Doc("true: shown transparent until the screen it replaces has faded out, so their texts never overlap");
}

void UiWindow::Methods(MethodTable& m) {
    // The cast picks the virtual Show() over the static template of the same name.
    m.Add("Show", static_cast<void (UiWindow::*)()>(&UiWindow::Show))
        .Add("Hide", &UiWindow::Hide)
        .Add("CleanTweens", &UiWindow::CleanTweens)
        .Add("GetTweens", &UiWindow::GetTweens);
}
