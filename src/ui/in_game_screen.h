#pragma once
#include "platform/ref.h"
#include "ui/ui_window.h"

class TextLabel;

// The play screen.
class InGameScreen : public UiWindow {
public:
    static inline Ref<InGameScreen> instance;
    Ref<TextLabel> levelText;

    void Awake() override { instance = this; }
    void Show() override { UiWindow::Show(); }
    static void Describe(Fields& f);
};
