#pragma once
#include "platform/scene/animation_curve.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"

// Slows the game's clock for dramatic moments and brings it back. The fixed physics step follows
// the time scale so physics keeps in step with the slowed clock. One effect runs at a time: the
// last one started owns the clock and restores normal speed when it ends.
class TimeManager : public SceneSingleton<TimeManager> {
public:
    // The fixed step at normal speed: 50 physics steps per second of game time.
    static constexpr float kBaseFixedStep = 0.02f;

    AnimationCurve defaultCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void SetTime(float timeScale);
    void ResetTime();
    // Starts at `from` and eases back to normal speed over `duration` seconds of game time.
    void StartSlowMotionWithCurve(float duration, float from, const AnimationCurve& curve);
    void StartSlowMotionWithCurve(float duration, float from) { StartSlowMotionWithCurve(duration, from, defaultCurve); }
    // Holds `timeScale` for `duration` seconds of game time.
    void SmallStop(float duration, float timeScale);
    // Stops the clock (the settings panel is open). Effects keep their place: a scale they set
    // meanwhile is applied on Resume, which restores the scale in force before the pause.
    void Pause();
    void Resume();
    bool paused() const { return paused_; }
    // A scene change while paused must not leave the next scene frozen.
    void OnDisable() override { Resume(); }

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    Routine SlowMotion(float duration, float from, AnimationCurve curve);
    Routine ShortStop(float duration, float timeScale);

    Routine effect_;
    bool paused_ = false;
    float resumeScale_ = 1.0f;  // the scale Resume brings back
};
