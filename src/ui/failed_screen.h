#pragma once
#include "platform/core/ref.h"
#include "platform/scene/singleton.h"
#include "ui/ui_window.h"

// The failure screen; its control replays the level.
class FailedScreen : public SceneSingleton<FailedScreen, UiWindow> {
public:
    // TRY AGAIN: rebuilds the level and starts the run on it in the same tap.
    void Restart();
    static void Methods(MethodTable& m);
};
