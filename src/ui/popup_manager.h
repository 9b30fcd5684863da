#pragma once
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/singleton.h"

class UiPopup;

// Owns every popup below its object and shows the requested ones strictly one at a time, in
// the order of the requests. A request stays at the head of the queue while its popup is
// shown and goes with that popup's close notice.
class PopupManager : public SceneSingleton<PopupManager> {
public:
    std::vector<Ref<UiPopup>> popups;
    Ref<UiPopup> currentPopup;
    std::vector<Ref<UiPopup>> popupQueue;

    // The popup shows on a later frame, once it heads the queue and no popup is shown.
    void AddPopupToQueue(UiPopup* popup);
    // Shows every popup on the object of `uiPopup`; the queue is left as it is.
    void ShowPopup(UiPopup* uiPopup);
    // Deactivates every popup at once, without a close notice; the queue is left as it is.
    void HideAll();
    // Whether a popup is shown or waits for its turn: input meant for the game is not taken then.
    bool IsBusy() const { return currentPopup.TryGet() || !popupQueue.empty(); }

    void Awake() override;
    void Start() override { HideAll(); }
    void Update() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    void OnPopupClose();
};
