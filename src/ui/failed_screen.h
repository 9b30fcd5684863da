#pragma once
#include "platform/ref.h"
#include "ui/ui_window.h"

// The failure screen; its control replays the level.
class FailedScreen : public UiWindow {
public:
    static inline Ref<FailedScreen> instance;

    void Awake() override { instance = this; }
    void Restart();
    static void Methods(MethodTable& m);
};
