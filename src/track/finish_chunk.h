#pragma once
#include "data/chunk.h"
#include "platform/core/ref.h"

class ParticleEffect;

// The last piece: the runner's collider entering its trigger stops the runner, plays the
// confetti and wins the level.
class FinishChunk : public Chunk {
public:
    Ref<ParticleEffect> ConfettiFx;

    void OnTriggerEnter(Collider& other) override;
    static void Describe(Fields& f);
};
