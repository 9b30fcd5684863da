/*
 * Flies an orb in two stages within one coroutine: a drift at its launch velocity, then a pull to
 * a point 2 units above the target. Setup has to come before StartAnimation, since it supplies the
 * velocity, flight time and target that the routine reads.
 */
#include "feedback/level_up_energy.h"

#include "platform/scene/game_object.h"
#include "platform/scene/random.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

void LevelUpEnergy::Setup(Transform& t, float time) {
    glm::vec3 r = World::Current().random().InsideUnitSphere();
    // The random part is flattened to a fifth of its height, and the push along the target's
    // forward favours the way it faces.
    speed = glm::vec3(r.x, 0.2f * r.y, r.z) + 0.5f * t.forward();
    totalTime = time;
    target = &t;
}

void LevelUpEnergy::StartAnimation(float delay) { Fly(delay); }

Routine LevelUpEnergy::Fly(float delay) {
    Ref<LevelUpEnergy> self = this;
    for (float d = 0.0f; d < delay;) {
        float dt = Time::deltaTime();
        self->transform().SetPosition(self->transform().position() + self->speed * dt * 4.0f);
        d += dt;
        co_await WaitMilliseconds{1};
    }
    for (float t = 0.0f; t <= 1.0f;) {
        glm::vec3 goal = self->target->position() + glm::vec3(0, 2, 0);
        glm::vec3 at = self->transform().position();
        // t is a share of the gap still left, so the pull strengthens: at 0.5 half the remainder
        // closes in one step. The goal is read anew each step to follow a moving target.
        self->transform().SetPosition(at + (goal - at) * t);
        t += Time::deltaTime() / self->totalTime;
        co_await WaitMilliseconds{1};
    }
    // Deactivated before the call, so a listener that reactivates the orb for reuse is not undone.
    self->gameObject().SetActive(false);
    self->onFinishAnimation.Call(*self);
}

void LevelUpEnergy::Describe(Fields& f) {
    f.Add("totalTime", &LevelUpEnergy::totalTime)
        .Doc("seconds of the homing flight once the drift ends; set by each launch")
        .Range(0, 1e6)
        .Show("levels", &LevelUpEnergy::levels)
        .Doc("the levels this orb brings on arrival: its share of one gain")
        .Add("speed", &LevelUpEnergy::speed)
        .Doc("drift velocity before homing, a quarter of metres per second; set by each launch");
}
