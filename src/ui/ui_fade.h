#pragma once
#include <vector>

#include "platform/core/ref.h"

class GameObject;
class TweenPlayer;
class UiGroup;

// What screens and popups share: their tweens replay from the start on every show, and once
// dismissed they fade out on real time, so slow motion and a stopped clock do not hold them up.
// While fading they still catch taps, but none of their controls acts: a hurried second tap
// neither presses a control that is going away nor reaches what lies beneath.
class UiFade {
public:
    // Opaque, and its controls act.
    static void Appear(UiGroup& group);
    // From now on its controls do nothing.
    static void Leave(UiGroup& group);
    static void Replay(const std::vector<Ref<TweenPlayer>>& tweens);
    // One frame of the fade-out; the object goes inactive once the group is transparent.
    static void Step(UiGroup& group, GameObject& object, float hideSpeed);
};
