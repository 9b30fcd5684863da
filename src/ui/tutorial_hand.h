#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"
#include "runner/swipe_direction.h"

class RectTransform;
class TweenPlayer;

// A hand on the interface that shows a swipe over a point of the world. It starts hidden;
// a tutorial flow shows it with AnimateHandPosition and hides it with Stop.
class TutorialHand : public SceneSingleton<TutorialHand> {
public:
    glm::vec2 offset{0.0f};
    Ref<RectTransform> canvasRect;
    Ref<TweenPlayer> positionTween;
    float distance = 5.0f;

    void Start() override;
    // Throws std::invalid_argument for a direction outside the four swipes.
    void AnimateHandPosition(glm::vec3 position, SwipeDirection direction);
    void Stop();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
