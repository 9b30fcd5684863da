#pragma once
#include "platform/ref.h"
#include "platform/singleton.h"
#include "ui/ui_window.h"

class TextLabel;

// The play screen.
class InGameScreen : public SceneSingleton<InGameScreen, UiWindow> {
public:
    Ref<TextLabel> levelText;

    void Show() override { UiWindow::Show(); }
    static void Describe(Fields& f);
};
