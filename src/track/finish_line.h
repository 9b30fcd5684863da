#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ref.h"
#include "platform/singleton.h"
#include "track/end_level_config.h"

class EndLevelStep;

// The row of multiplier steps at the end of the track, built on the first frame from one
// template step: `count` copies standing edge to edge along the line's local x axis.
class FinishLine : public SceneSingleton<FinishLine> {
public:
    // Authored with the template as its only entry; the built steps after the first frame.
    std::vector<Ref<EndLevelStep>> endLevelSteps;
    int32_t count = 10;
    std::vector<EndLevelConfig> endLevelConfigs;
    glm::vec3 lastLocalPosition{0.0f};
    bool activateMultiplier = false;

    void Start() override;
    void Setup();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
