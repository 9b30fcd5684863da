#pragma once
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class UiGroup;
class TweenPlayer;

// A full screen. Show makes it opaque and active at once and replays its tweens; Hide fades it
// out on real time and then deactivates it. The flow controller switches screens with Show<T>.
class UiWindow : public Component {
public:
    CallbackList<> onShow;
    CallbackList<> onHide;
    Ref<UiGroup> canvasGroup;
    std::vector<Ref<TweenPlayer>> tweens;
    bool hide = false;
    float hideSpeed = 10.0f;
    bool waitForLeaving = false;

    virtual void Hide();
    virtual void Show();
    void Play();
    void CleanTweens();
    void GetTweens();

    void Awake() override { CleanTweens(); }
    void Update() override;

    // Shows the screen of type T (or derived) and hides every other screen.
    template <class T>
    static void Show();
    // The first screen of type T, or none.
    template <class T>
    static T* Get();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

protected:
    // The shared fade-out step, and the wait of a screen shown while another fades out.
    void FadeStep();

private:
    // Another screen is still fading out.
    static bool AnotherLeaving(const UiWindow& self);

    bool waiting_ = false;  // shown, held transparent until the screen it replaces is gone

    static const std::vector<Ref<UiWindow>>& Screens();
    static void ShowScreen(UiWindow& target);
};

#include "ui/ui_window_impl.h"
