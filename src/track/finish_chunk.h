#pragma once
#include "data/chunk.h"
#include "platform/core/ref.h"

class ParticleEffect;

// The last piece: the runner's collider entering its trigger stops the runner, plays the
// confetti and wins the level.
class FinishChunk : public Chunk {
public:
    Ref<ParticleEffect> ConfettiFx;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    static void Describe(Fields& f);

private:
    static constexpr float kPastTheLine = 10.0f;  // metres beyond the line still counted as reaching it
    void Reach();

    bool reached_ = false;  // the runner has reached the line on this piece
};
