#pragma once
// Plays a list of authored tweens together. The player keeps two clocks, game time and real
// time; each tween runs on one of them. Where several tweens drive the same property, the one
// that started last wins; before any has started, the earliest one holds its start value.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/callback_list.h"
#include "platform/scene/component.h"
#include "platform/scene/tween/tween.h"

class MethodTable;

class TweenPlayer : public Component {
public:
    std::vector<Tween> tweens;
    // Called once each time a play reaches its end (forward) or its start (backward).
    CallbackList<> onFinished;

    // Applies every tween at time `t` on both clocks; playing or not stays as it was.
    void PutAtTime(float t);
    // Plays forward from where it stands, or from the start when it stands at the end.
    void PlayForward();
    // Plays back from where it stands to the start.
    void PlayBackward();
    // Leaves every property where it is.
    void Stop();
    bool IsPlaying() const { return playing_; }

    // The first tween's start and end values (zero without tweens); SetFirst changes them.
    glm::vec4 FirstStart() const;
    glm::vec4 FirstEnd() const;
    void SetFirst(glm::vec4 from, glm::vec4 to);

    void LateUpdate() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    enum Clock { kGame, kReal, kClocks };

    static Clock ClockOf(const Tween& tween) { return tween.unscaledTime ? kReal : kGame; }
    float ClockEnd(Clock clock) const;
    bool AtEnd() const;
    bool AtStart() const;
    // Whether tween `index` is the one that sets its property at the clocks' current times.
    bool Wins(size_t index);
    void ApplyAll();

    float clock_[kClocks] = {0.0f, 0.0f};
    bool playing_ = false;
    bool forward_ = true;
};
