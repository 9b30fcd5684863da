#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/animation_curve.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"

class RectTransform;
class CoinWidget;

// Shows a payment as a burst of coin images that fly into the counter. The wallet has saved the
// coins before they fly (CoinManager::EarnCoinFromPosition); the counters show each as it lands.
// Positions are local to the coins' parent: anchored positions for interface elements.
class CoinFeedback : public SceneSingleton<CoinFeedback> {
public:
    Ref<RectTransform> canvas;
    Ref<Transform> entryPrefab;
    int32_t quantity = 0;
    Ref<CoinWidget> coinWidget;
    Ref<Transform> finalLocation;
    float totalTime = 0.5f;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    int32_t width = 300;

    void Start() override;
    void EarnCoinFromPosition(int count, glm::vec3 position, bool isWorldPosition);
    glm::vec3 ConvertWorldPositionToUIPosition(glm::vec3 worldPosition) const;
    void GetCoinFromPosition(int count, glm::vec3 position);
    void StartFeedback(Transform& entryTransform, glm::vec3 position, glm::vec3 finalPosition, float flightTime);

    // finalLocation in the coins' own frame, read afresh: the counter keeps its anchoring on
    // every screen shape, so the coins follow it there.
    glm::vec3 FinalPosition() const;
    // Coins in the air: credited already, not shown on the counters yet.
    int InFlight() const;
    static void Describe(Fields& f);

private:
    Routine Fly(Ref<Transform> coin, glm::vec3 position, glm::vec3 finalPosition, float flightTime);
    std::vector<Ref<Transform>> entries;
};
