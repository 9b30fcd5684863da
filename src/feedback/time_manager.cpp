/*
 * Sets the game's time scale, either directly or through a coroutine that changes it over time.
 * Both effects go through SetTime, which applies a scale at once or, during a pause, only stores
 * it for Resume. effect_ holds the running effect, and starting another stops it first.
 */
#include "feedback/time_manager.h"

#include <algorithm>

#include "platform/core/field_codecs.h"
#include "platform/scene/method_table.h"
#include "platform/scene/time.h"

void TimeManager::SetTime(float timeScale) {
    if (paused_) {
        resumeScale_ = timeScale;
        return;
    }
    Time::SetTimeScale(timeScale);
    // A scale of 0.5 gives a fixed step of 0.01, so physics still runs 50 steps per second of game
    // time.
    Time::SetFixedDeltaTime(Time::timeScale() * kBaseFixedStep);
}

void TimeManager::ResetTime() { SetTime(1.0f); }

void TimeManager::Pause() {
    // A second Pause would otherwise record the paused scale of 0 as the one to resume.
    if (paused_) return;
    resumeScale_ = Time::timeScale();
    paused_ = true;
    // The fixed step is kept: at scale 0 no scaled time accrues, so no physics step runs.
    Time::SetTimeScale(0.0f);
}

void TimeManager::Resume() {
    if (!paused_) return;
    // Cleared before SetTime, which would otherwise just store the scale again and leave the clock
    // stopped.
    paused_ = false;
    SetTime(resumeScale_);
}

void TimeManager::StartSlowMotionWithCurve(float duration, float from, const AnimationCurve& curve) {
    // An old effect left running would keep setting the scale, and its closing ResetTime would cut
    // the new one short.
    effect_.Stop();
    effect_ = StartRoutine(SlowMotion(duration, from, curve));
}

void TimeManager::SmallStop(float duration, float timeScale) {
    effect_.Stop();
    effect_ = StartRoutine(ShortStop(duration, timeScale));
}

// The curve is taken by value because the coroutine outlives the call that passed it.
Routine TimeManager::SlowMotion(float duration, float from, AnimationCurve curve) {
    // Progress runs on game time, so the effect lasts `duration` of slowed time.
    float t = 0.0f;
    do {
        t += Time::deltaTime() / duration;
        // The curve value is clamped, so an overshooting curve stays between from and 1: from 0.2
        // at a curve value of 0.5 gives 0.6.
        SetTime(from + (1.0f - from) * std::clamp(curve.Evaluate(t), 0.0f, 1.0f));
        co_await NextFrame();
    } while (t < 1.0f);
    ResetTime();
}

Routine TimeManager::ShortStop(float duration, float timeScale) {
    SetTime(timeScale);
    co_await WaitSeconds(duration);
    ResetTime();
}

void TimeManager::Describe(Fields& f) {
    f.Add("defaultCurve", &TimeManager::defaultCurve)
        .Doc("a slow motion's progress 0 ... 1 to the blend from its starting speed (0) to normal speed (1)")
        .ShowValue<TimeManager>("paused", [](const TimeManager& t) { return t.paused_; })
        .Doc("true while the settings panel stops the clock");
}

void TimeManager::Methods(MethodTable& m) {
    // StartSlowMotionWithCurve is overloaded, so the cast picks the two-argument form, which uses
    // defaultCurve.
    m.Add("SetTime", &TimeManager::SetTime)
        .Add("ResetTime", &TimeManager::ResetTime)
        .Add("StartSlowMotionWithCurve", static_cast<void (TimeManager::*)(float, float)>(&TimeManager::StartSlowMotionWithCurve))
        .Add("SmallStop", &TimeManager::SmallStop)
        .Add("Pause", &TimeManager::Pause)
        .Add("Resume", &TimeManager::Resume);
}
