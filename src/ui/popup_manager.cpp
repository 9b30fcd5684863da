/*
 * Runs the popups through a queue. Awake collects them, activates them and subscribes to their
 * close notices, and Start hides them again. From then on Update shows the head of the queue
 * whenever no popup is current, and the close notice removes that head and frees the place for the
 * next.
 */
#include "ui/popup_manager.h"

#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "ui/ui_popup.h"

void PopupManager::Awake() {
    Singleton::Awake();
    popups.clear();
    for (UiPopup* popup : gameObject().GetComponentsInChildren<UiPopup>(true)) popups.push_back(popup);
    // Activating each popup runs its creation step, so the popups' own instances are set from the start.
    for (const auto& popup : popups) {
        popup->gameObject().SetActive(true);
        popup->onClose.Register(this, &PopupManager::OnPopupClose);
    }
}

void PopupManager::AddPopupToQueue(UiPopup* popup) { popupQueue.push_back(popup); }

void PopupManager::ShowPopup(UiPopup* uiPopup) {
    // Asking again for the popup already current does not show it a second time.
    if (currentPopup == uiPopup) return;
    currentPopup = uiPopup;
    for (const auto& popup : popups)
        if (&popup->gameObject() == &uiPopup->gameObject()) popup->Show();
}

void PopupManager::HideAll() {
    for (const auto& popup : popups) popup->gameObject().SetActive(false);
    // With no current popup, the next Update shows the head of the queue if a request is still
    // waiting.
    currentPopup = nullptr;
}

void PopupManager::OnPopupClose() {
    // The queue can be empty here, since ShowPopup may be called without a request, and erasing
    // from an empty vector is undefined.
    if (!popupQueue.empty()) popupQueue.erase(popupQueue.begin());
    currentPopup = nullptr;
}

void PopupManager::Update() {
    if (!currentPopup && !popupQueue.empty()) ShowPopup(popupQueue.front().Get());
}

void PopupManager::Describe(Fields& f) {
    f.Add("popups", &PopupManager::popups)
        .Doc("every popup below this object")
        .Show("currentPopup", &PopupManager::currentPopup)
        .Doc("the popup shown; none when none is")
        .Show("popupQueue", &PopupManager::popupQueue)
        .Doc("oldest first");
}

void PopupManager::Methods(MethodTable& m) { m.Add("HideAll", &PopupManager::HideAll); }
