/*
 * Forwards each clock query and setting to the current engine's TimeState. Nothing is stored here,
 * so a changed setting shows on the next read.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace {
TimeState& state() { return Engine::Current().time(); }
}  // namespace

// Code that multiplies a speed by this works unchanged in both frame updates and fixed steps.
float Time::deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
double Time::time() { return state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
double Time::realtimeSinceStartup() { return state().realtime; }
int64_t Time::frameCount() { return state().frameCount; }
float Time::timeScale() { return state().timeScale; }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
int Time::targetFrameRate() { return state().targetFrameRate; }

void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
// The floor keeps the step above zero: an input of 0 or -1 is stored as 0.0001.
void Time::SetFixedDeltaTime(float step) { state().fixedDeltaTime = std::max(0.0001f, step); }
void Time::SetMaximumDeltaTime(float step) { state().maximumDeltaTime = std::max(0.0001f, step); }
void Time::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
