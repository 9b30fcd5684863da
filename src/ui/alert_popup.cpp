/*
 * Turns store failures into a popup that closes itself. OnStoreFailure takes the pending
 * announcement, sets the text, and then either restarts the timer of a notice already up or adds
 * the popup to be shown. Show and OnStoreFailure share closing_, so at most one closing timer is
 * meant to run at a time.
 */
#include "ui/alert_popup.h"

#include "platform/scene/engine.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/text_label.h"
#include "ui/popup_manager.h"

void AlertPopup::Awake() {
    SceneSingleton<AlertPopup, UiPopup>::Awake();
    Engine::Current().storeFailures().onFailure.Register(this, &AlertPopup::OnStoreFailure);
    // A failure before this scene was built (at start-up, or before a reload) still gets its notice.
    OnStoreFailure();
}

// Matches the registration in Awake; otherwise the engine's list would still refer to this popup
// after its scene is gone.
void AlertPopup::OnDestroy() { Engine::Current().storeFailures().onFailure.Unregister(this, &AlertPopup::OnStoreFailure); }

void AlertPopup::Show() {
    UiPopup::Show();
    // A timer left over from an earlier showing would close this one too soon.
    closing_.Stop();
    closing_ = StartRoutine(CloseLater());
}

std::string AlertPopup::SalvageText(int kept, int lost) {
    // The negative case has to come first: with 3 kept and -1 lost, the last line would read "kept
    // 3 of 2".
    if (lost < 0) return "Save damaged: kept " + std::to_string(kept) + ", rest lost";
    if (lost == 0) return "Save repaired: all " + std::to_string(kept) + " kept";
    return "Save damaged: kept " + std::to_string(kept) + " of " + std::to_string(kept + lost);
}

void AlertPopup::OnStoreFailure() {
    StoreFailures& failures = Engine::Current().storeFailures();
    // Tested before the announcement is taken, so that without a popup manager it is left for a
    // later call.
    PopupManager* popups = PopupManager::instance().TryGet();
    if (!popups) return;
    const std::optional<StoreFailures::Notice> notice = failures.TakeAnnouncement();
    if (!notice) return;
    if (message) {
        switch (*notice) {
            case StoreFailures::Notice::NotSaved: message->SetText(kSaveFailedText); break;
            case StoreFailures::Notice::KeptForSession: message->SetText(kKeptForSessionText); break;
            case StoreFailures::Notice::NoStorage: message->SetText(kNoStorageText); break;
            case StoreFailures::Notice::Salvaged:
                message->SetText(SalvageText(failures.salvagedKept(), failures.salvagedLost()));
                break;
        }
    }
    // Already up: it stays, with the new text, for its full time again.
    if (popups->currentPopup.TryGet() == this && !hide) {
        // Show does not run on this path, so the timer is restarted here. With showSeconds at 3, a
        // failure 2 seconds in keeps the notice up for 5 seconds in all.
        closing_.Stop();
        closing_ = StartRoutine(CloseLater());
    } else {
        AddPopup();
    }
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
