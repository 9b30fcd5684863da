#pragma once
#include "platform/audio/audio_toolkit.h"
#include "platform/scene/engine.h"

// Advances the sounds with the frame: pitch glides, positions and finished voices follow the
// frame's unscaled time, after LateUpdate has placed the listener and the sources.
class AudioSystem : public FrameSystem {
public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}
    void Advance() override { AudioToolkit::Update(engine_.time().unscaledDeltaTime); }

private:
    Engine& engine_;
};
