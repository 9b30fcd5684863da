/*
 * Moves a game clock and a real clock through a list of tweens and lets one tween write each
 * property. While playing, LateUpdate steps both clocks, keeps them between 0 and the end of their
 * tweens, applies the winners and then checks for the finish. The play methods set the direction
 * and wake the component; once playing has stopped, the next LateUpdate puts it back to sleep.
 */
#include "platform/scene/tween/tween_player.h"

#include <algorithm>

#include "platform/core/field_codecs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/time.h"

void TweenPlayer::PutAtTime(float t) {
    // Each clock stops at its own end: with tweens ending at 2 on game time and 5 on real time, a
    // t of 3 gives 2 and 3.
    for (int c = 0; c < kClocks; ++c) clock_[c] = std::clamp(t, 0.0f, ClockEnd(static_cast<Clock>(c)));
    ApplyAll();
}

void TweenPlayer::PlayForward() {
    // Rewinds only when both clocks are at their ends. A looping tween has no end, so its player
    // always carries on from where it stands.
    if (AtEnd()) std::fill(std::begin(clock_), std::end(clock_), 0.0f);
    forward_ = true;
    playing_ = true;
    Wake();
    // Shows the values at once instead of waiting for the next LateUpdate.
    ApplyAll();
}

// Does not jump to the end first: started with both clocks at 0, it finishes on the next
// LateUpdate.
void TweenPlayer::PlayBackward() {
    forward_ = false;
    playing_ = true;
    Wake();
    ApplyAll();
}

// Does not call onFinished, which is kept for plays that run out.
void TweenPlayer::Stop() { playing_ = false; }

glm::vec4 TweenPlayer::FirstStart() const { return tweens.empty() ? glm::vec4(0.0f) : tweens.front().from; }
glm::vec4 TweenPlayer::FirstEnd() const { return tweens.empty() ? glm::vec4(0.0f) : tweens.front().to; }

// Writes nothing to the scene; the new values show at the next ApplyAll.
void TweenPlayer::SetFirst(glm::vec4 from, glm::vec4 to) {
    if (tweens.empty()) return;
    tweens.front().from = from;
    tweens.front().to = to;
}

void TweenPlayer::LateUpdate() {
    if (!playing_) {
        Sleep();  // until the next play
        return;
    }
    const float step[kClocks] = {Time::deltaTime(), Time::unscaledDeltaTime()};
    for (int c = 0; c < kClocks; ++c) {
        float moved = clock_[c] + (forward_ ? step[c] : -step[c]);
        // A clock that no tween uses has an end of 0 and stays at 0, so it holds up neither AtEnd
        // nor AtStart.
        clock_[c] = std::clamp(moved, 0.0f, ClockEnd(static_cast<Clock>(c)));
    }
    ApplyAll();
    if (forward_ ? AtEnd() : AtStart()) {
        // Cleared before the callbacks, so that one of them can start a new play without it being
        // undone here.
        playing_ = false;
        onFinished.Call();
    }
}

float TweenPlayer::ClockEnd(Clock clock) const {
    float end = 0.0f;
    for (const Tween& tween : tweens)
        if (ClockOf(tween) == clock) end = std::max(end, tween.EndTime());
    return end;
}

bool TweenPlayer::AtEnd() const {
    for (int c = 0; c < kClocks; ++c)
        if (clock_[c] < ClockEnd(static_cast<Clock>(c))) return false;
    return true;
}

bool TweenPlayer::AtStart() const { return clock_[kGame] <= 0.0f && clock_[kReal] <= 0.0f; }

bool TweenPlayer::Wins(size_t index) {
    Tween& mine = tweens[index];
    bool started = mine.StartedAt(clock_[ClockOf(mine)]);
    for (size_t j = 0; j < tweens.size(); ++j) {
        Tween& other = tweens[j];
        if (j == index || !mine.SharesProperty(gameObject(), other)) continue;
        bool otherStarted = other.StartedAt(clock_[ClockOf(other)]);
        // Ties go to the later tween of the list once started, to the earlier one before.
        bool otherLater = other.delay > mine.delay || (other.delay == mine.delay && j > index);
        // A started tween loses to a started one that is later; one still waiting loses to any
        // started one and to an earlier waiting one. With delays 1 and 2 on one property, the
        // first wins at 0.5 and at 1.5, the second from 2 on.
        if (started ? otherStarted && otherLater : otherStarted || !otherLater) return false;
    }
    return true;
}

void TweenPlayer::ApplyAll() {
    for (size_t i = 0; i < tweens.size(); ++i)
        if (Wins(i)) tweens[i].Apply(gameObject(), clock_[ClockOf(tweens[i])]);
}

void TweenPlayer::Describe(Fields& f) {
    f.Add("tweens", &TweenPlayer::tweens)
        .Doc("played together from one clock")
        .ShowValue<TweenPlayer>("playing", [](const TweenPlayer& p) { return p.playing_; })
        .Doc("true while its clock runs")
        .ShowValue<TweenPlayer>("time", [](const TweenPlayer& p) { return p.clock_[kGame]; })
        .Doc("seconds of game time since play began");
}

void TweenPlayer::Methods(MethodTable& m) {
    m.Add("PutAtTime", &TweenPlayer::PutAtTime)
        .Add("PlayForward", &TweenPlayer::PlayForward)
        .Add("PlayBackward", &TweenPlayer::PlayBackward)
        .Add("Stop", &TweenPlayer::Stop);
}
