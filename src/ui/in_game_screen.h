#pragma once
#include "platform/core/ref.h"
#include "platform/scene/singleton.h"
#include "ui/ui_window.h"

class TextLabel;

// The play screen: the level's number, its progress bar, the coins and the settings gear.
class InGameScreen : public SceneSingleton<InGameScreen, UiWindow> {
public:
    Ref<TextLabel> levelText;

    void Show() override;
    static void Describe(Fields& f);
};
