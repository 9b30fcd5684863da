/*
 * Holds no state: the caller remembers that it is fading and calls Step once a frame after Leave.
 */
#include "ui/ui_fade.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/ui_group.h"

void UiFade::Appear(UiGroup& group) {
    group.alpha = 1.0f;
    group.interactable = true;
}

void UiFade::Leave(UiGroup& group) { group.interactable = false; }

void UiFade::Replay(const std::vector<Ref<TweenPlayer>>& tweens) {
    for (const auto& tween : tweens) {
        tween->PutAtTime(0.0f);
        tween->PlayForward();
    }
}

void UiFade::Step(UiGroup& group, GameObject& object, float hideSpeed) {
    // The clamp makes the fade end on exactly 0: at speed 10 and 0.016 s a frame, alpha loses 0.16
    // each time and is gone in the seventh.
    group.alpha = std::clamp(group.alpha - Time::unscaledDeltaTime() * hideSpeed, 0.0f, 1.0f);
    if (group.alpha <= 0.0f) object.SetActive(false);
}
