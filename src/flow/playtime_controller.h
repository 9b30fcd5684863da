/*
 * Declares the scene's single controller for game transitions, which holds the list of screens,
 * the current one and a callback list that hands its listeners a window pointer.
 */
#pragma once
#include <vector>

#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/singleton.h"

// Only named through Ref and pointers here, so sources that use a window need its full header.
class UiWindow;

// Performs the game's transitions: state, report, haptic, level counter and screen.
class PlaytimeController : public SceneSingleton<PlaytimeController> {
public:
    std::vector<Ref<UiWindow>> allScreens;
    Ref<UiWindow> currentScreen;
    CallbackList<UiWindow*> onScreenLoaded;

    void StartGame();
    void Fail();
    void Victory();
    void LoadMenuWindow();
    void DeletePrefs();

    void Awake() override;
    void Start() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
