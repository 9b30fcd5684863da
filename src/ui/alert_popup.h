#pragma once
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/singleton.h"
#include "ui/ui_popup.h"

class TextLabel;

// A short notice above the screens. It tells the player, once per run, that progress could not be
// saved (or, with no storage at all, that it will not be), and closes itself after `showSeconds` of
// real time (slow motion does not stretch it).
class AlertPopup : public SceneSingleton<AlertPopup, UiPopup> {
public:
    static constexpr const char* kSaveFailedText = "Progress could not be saved";
    static constexpr const char* kNoStorageText = "Progress will not be saved";

    Ref<TextLabel> message;  // the notice's text
    float showSeconds = 3.0f;  // real seconds the notice stays before it closes itself

    void Awake() override;
    void OnDestroy() override;
    void Show() override;

    static void Describe(Fields& f);

private:
    void OnStoreFailure();
    Routine CloseLater();

    Routine closing_;
};
