#pragma once
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class UiGroup;
class TweenPlayer;

// A dialog above the screens. Show makes it opaque and active at once and replays its tweens;
// Close tells the popup manager and fades it out on real time. Only PopupManager shows popups.
class UiPopup : public Component {
public:
    CallbackList<> onShow;
    CallbackList<> onClose;
    Ref<UiGroup> canvasGroup;
    std::vector<Ref<TweenPlayer>> tweens;
    bool hide = false;
    float hideSpeed = 10.0f;

    virtual void Close();
    virtual void Show();
    void Play();
    // Plays every tween back towards its start (an authoring command).
    void Rewind();
    void GetTweens();

    void Update() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

protected:
    // Asks the popup manager to show this popup when its turn comes.
    void AddPopup();
};
