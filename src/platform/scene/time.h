/*
 * Gives code one global place to read frame timing and adjust its settings, without passing an
 * engine around.
 */
#pragma once
#include <cstdint>

// Static view of the running engine's clocks.
class Time {
public:
    // Returns the fixed step while a fixed step is running, and the frame's delta otherwise.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    static float maximumDeltaTime();
    static int targetFrameRate();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);
    static void SetMaximumDeltaTime(float step);
    static void SetTargetFrameRate(int fps);
};
