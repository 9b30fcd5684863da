#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"
#include "track/end_level_config.h"

class EndLevelStep;

// The ladder of multiplier steps at the end of the track, built on the first frame from one
// template step: `count` copies standing edge to edge along the line's local x axis. The
// runner runs on along the steps and the last one its level reaches wins.
class FinishLine : public SceneSingleton<FinishLine> {
public:
    std::vector<Ref<EndLevelStep>> endLevelSteps;
    int32_t count = 10;
    std::vector<EndLevelConfig> endLevelConfigs;
    glm::vec3 lastLocalPosition{0.0f};
    bool activateMultiplier = false;
    int32_t wonNumber = 0;

    void Start() override;
    void Update() override;
    void Setup();
    // The runner has run onto `step`: onward while its level reaches the step, else the last
    // step it reached wins (the first step whatever its level), as does the top step.
    void Reach(EndLevelStep& step);
    // `step` wins, once a run: the multiplier is its number, the runner stops on it (as at the
    // finish piece), the level is won and the step flashes.
    void Win(EndLevelStep& step);

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    size_t _lastReached = 0;  // index of the highest step the runner's level reached
    bool _onTop = false;      // the runner has run onto the top step and has yet to win it
};
