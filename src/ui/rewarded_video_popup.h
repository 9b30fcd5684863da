#pragma once
#include "platform/core/ref.h"
#include "platform/scene/singleton.h"
#include "ui/ui_popup.h"

// Stands in for a rewarded advertisement: its controls end the request with the reward or
// without it. However it closes, the rewards still pending are dropped, so a request grants
// at most once and a refused one leaves nothing for the next.
class RewardedVideoPopup : public SceneSingleton<RewardedVideoPopup, UiPopup> {
public:

    void Close() override;
    // The video was not watched to the end.
    void Fail() { Close(); }
    // The video was watched to the end.
    void Success();

    static void Methods(MethodTable& m);
};
