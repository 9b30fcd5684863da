#pragma once
#include "platform/record.h"

class Fields;

// Tuning of the run itself.
class GameplayData : public Record {
public:
    // The runner's speed along the track, in world units per second.
    float SpeedPlayer() const { return _speedPlayer; }
    static void Describe(Fields& f);

private:
    float _speedPlayer = 10.0f;  // the runner's speed along the track, world units per second
};
