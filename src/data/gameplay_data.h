#pragma once
#include "platform/core/record.h"

class Fields;

// Tuning of the run itself.
class GameplayData : public Record {
public:
    // The speeds content may give: slower and a run takes ages or never moves; faster and the
    // runner crosses a trigger between two physics steps and the run never ends.
    static constexpr float kMinSpeed = 1.0f;
    static constexpr float kMaxSpeed = 50.0f;

    // The runner's speed along the track, in world units per second.
    float SpeedPlayer() const { return _speedPlayer; }
    static void Describe(Fields& f);

private:
    float _speedPlayer = 10.0f;
};
