/*
 * Ties coroutines to the scheduler: a wait suspends the frame and files its state to be resumed
 * later, and Stop drops it. A routine that is running cannot be destroyed under itself, so Stop
 * leaves a flag that Suspend acts on at the next wait.
 */
#include "platform/scene/routine.h"

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

void Routine::promise_type::unhandled_exception() {
    // The owner is asked for its name only while its life handle holds.
    std::string where = state->owned && !state->ownerLife.expired() ? state->owner->DebugName() + " routine" : "task";
    try {
        // Rethrown just to learn its type; both handlers log it and let nothing out.
        throw;
    } catch (const std::exception& e) {
        Log::Exception(where, e);
    } catch (...) {
        Log::Exception(where, "unknown error");
    }
}

void Routine::Stop() {
    if (!state_ || state_->finished) return;
    if (state_->running) {
        state_->stopRequested = true;
        return;
    }
    Scheduler::Drop(*state_);
}

namespace {
void Suspend(coro::coroutine_handle<Routine::promise_type> h, WaitKind kind, double amount) {
    auto& state = h.promise().state;
    state->running = false;
    if (state->stopRequested || Scheduler::OwnerGone(*state)) {
        Scheduler::Drop(*state);  // destroying a suspended frame here is allowed: nothing touches it after
        return;
    }
    World& world = World::Current();
    world.scheduler().Add(state, kind, amount, world.time());
}
}  // namespace

void Wait::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const { Suspend(h, kind, amount); }

void WaitMilliseconds::await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
    // Dividing as double keeps the fraction: 250 ms becomes 0.25 s.
    Suspend(h, WaitKind::RealSeconds, static_cast<double>(ms) / 1000.0);
}
