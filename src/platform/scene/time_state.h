#pragma once
#include <cstdint>

// The engine's clocks for the current frame.
struct TimeState {
    int64_t frameCount = 0;
    double time = 0.0;          // game time, scaled
    double unscaledTime = 0.0;  // sum of clamped unscaled deltas
    double realtime = 0.0;      // real time since start (headless: frames x dt)
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int targetFrameRate = -1;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
};
