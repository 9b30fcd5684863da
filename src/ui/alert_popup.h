#pragma once
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"
#include "ui/ui_popup.h"

class TextLabel;

// A short notice above the screens. It tells the player each time progress could not be saved, or
// was kept only until the game closes; once that nothing will be saved, with no storage at all; and,
// after a damaged save was replaced, how much of it was kept. It closes itself after `showSeconds`
// of real time (slow motion does not stretch it); a new failure while it shows restarts that time.
class AlertPopup : public SceneSingleton<AlertPopup, UiPopup> {
public:
    static constexpr const char* kSaveFailedText = "Progress could not be saved";
    static constexpr const char* kKeptForSessionText = "Not saved, kept until closed";
    static constexpr const char* kNoStorageText = "Progress will not be saved";

    // "Save damaged: kept 3 of 4" and the like; `lost` -1 when how much is lost is unknown.
    static std::string SalvageText(int kept, int lost);

    Ref<TextLabel> message;
    float showSeconds = 3.0f;

    void Awake() override;
    void OnDestroy() override;
    void Show() override;

    static void Describe(Fields& f);

private:
    void OnStoreFailure();
    Routine CloseLater();

    Routine closing_;
};
