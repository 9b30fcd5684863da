#pragma once
#include "platform/scene/routine.h"
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/singleton.h"

class UiWindow;

// Performs the game's transitions: state, report, haptic, level counter and screen.
class PlaytimeController : public SceneSingleton<PlaytimeController> {
public:
    std::vector<Ref<UiWindow>> allScreens;
    Ref<UiWindow> currentScreen;
    CallbackList<UiWindow*> onScreenLoaded;

    void StartGame();
    // The run is lost at once; its screen follows a beat of slow motion (kDeathBeat real seconds).
    void Fail();
    void Victory();
    void LoadMenuWindow();
    void DeletePrefs();

    void Awake() override;
    void Start() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

    static constexpr float kDeathBeat = 0.5f;       // real seconds between the death and its screen
    static constexpr float kDeathSlowScale = 0.25f;  // the time scale meanwhile

private:
    Routine ShowFailedAfterBeat();
};
