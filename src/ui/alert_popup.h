#pragma once
#include "platform/ref.h"
#include "ui/ui_popup.h"

// A plain popup with a class-wide instance; nothing in the game requests it yet.
class AlertPopup : public UiPopup {
public:
    static inline Ref<UiPopup> instance;
    void Awake() override;
};
