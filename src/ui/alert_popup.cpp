/*
 * Turns store failures into a notice that closes itself. Awake subscribes to failures and also
 * checks for one already recorded; OnStoreFailure picks the text and queues the popup, and Show
 * starts the countdown to Close.
 */
#include "ui/alert_popup.h"

#include "platform/engine.h"
#include "platform/field_codecs.h"
#include "platform/ui/text_label.h"
#include "ui/popup_manager.h"

void AlertPopup::Awake() {
    SceneSingleton<AlertPopup, UiPopup>::Awake();
    Engine::Current().storeFailures().onFailure.Register(this, &AlertPopup::OnStoreFailure);
    // A failure before this scene was built (at start-up, or before a reload) still gets its notice.
    OnStoreFailure();
}

void AlertPopup::OnDestroy() { Engine::Current().storeFailures().onFailure.Unregister(this, &AlertPopup::OnStoreFailure); }

void AlertPopup::Show() {
    UiPopup::Show();
    // Stops any earlier countdown, which would otherwise cut a repeated showing short: shown at 0
    // and again at 2 seconds, a 3 second notice closes at 5, not at 3.
    closing_.Stop();
    closing_ = StartRoutine(CloseLater());
}

void AlertPopup::OnStoreFailure() {
    StoreFailures& failures = Engine::Current().storeFailures();
    // The popup manager is tested first, so the announcement is not used up while there is nothing
    // to show it.
    if (!PopupManager::instance.TryGet() || !failures.TakeAnnouncement()) return;
    if (message) message->SetText(failures.noStorage() ? kNoStorageText : kSaveFailedText);
    AddPopup();
}

Routine AlertPopup::CloseLater() {
    co_await WaitRealSeconds(showSeconds);
    Close();
}

void AlertPopup::Describe(Fields& f) {
    f.Add("message", &AlertPopup::message)
        .Doc("the notice's text")
        .Add("showSeconds", &AlertPopup::showSeconds)
        .Doc("real seconds the notice stays before it closes itself")
        .Range(0, 1e6);
}
