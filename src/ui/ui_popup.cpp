/*
 * Show and Close set the state, and Update does the fading, one step a frame while `hide` is true.
 * A Show in the middle of a fade clears `hide` and restores full alpha, so the popup comes
 * straight back.
 */
#include "ui/ui_popup.h"

#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/ui_group.h"
#include "ui/popup_manager.h"
#include "ui/ui_fade.h"

void UiPopup::Show() {
    UiFade::Appear(*canvasGroup);
    hide = false;
    gameObject().SetActive(true);
    Play();
    // Called last, so listeners find the popup active and its tweens started.
    onShow.Call();
}

void UiPopup::Close() {
    hide = true;
    UiFade::Leave(*canvasGroup);
    // Listeners hear of the close when the fade begins, while the popup is still visible.
    onClose.Call();
}

void UiPopup::Play() { UiFade::Replay(tweens); }

void UiPopup::Rewind() {
    for (const auto& tween : tweens) tween->PlayBackward();
}

void UiPopup::GetTweens() {
    // Emptied first, so that running the command again does not list a tween twice.
    tweens.clear();
    for (TweenPlayer* t : gameObject().GetComponentsInChildren<TweenPlayer>(false)) tweens.push_back(t);
}

void UiPopup::AddPopup() { PopupManager::instance()->AddPopupToQueue(this); }

void UiPopup::Update() {
    if (hide) UiFade::Step(*canvasGroup, gameObject(), hideSpeed);
}

void UiPopup::Describe(Fields& f) {
    f.Add("canvasGroup", &UiPopup::canvasGroup)
        .Doc("its alpha fades the popup")
        .Add("tweens", &UiPopup::tweens)
        .Doc("replayed on every show")
        .Set()
        .Add("hide", &UiPopup::hide)
        .Doc("true while fading out")
        .Add("hideSpeed", &UiPopup::hideSpeed)
        .Doc("alpha lost per real second while fading out")
        .Range(0, 1e6);
}

void UiPopup::Methods(MethodTable& m) {
    m.Add("Close", &UiPopup::Close)
        .Add("Rewind", &UiPopup::Rewind)
        .Add("GetTweens", &UiPopup::GetTweens)
        .Add("AddPopup", &UiPopup::AddPopup);
}
