/*
 * Parks suspended routines and wakes them when their wait is over. Add stamps an entry with the
 * next frame and a clock time; ResumeDue drops entries whose owner is gone, moves the due ones to
 * resuming_ and then resumes them one by one. The finished flag in the shared RoutineState tells
 * both passes which coroutine frames are already gone.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time_state.h"

Scheduler::~Scheduler() {
    for (auto& e : waiting_) Drop(*e.state);
}

void Scheduler::Add(std::shared_ptr<RoutineState> state, WaitKind kind, double amount, const TimeState& now) {
    // A wait of 1.5 game seconds begun at time 10 ends at 11.5. Frame waits get a time too, but
    // ResumeDue ignores it.
    double base = kind == WaitKind::RealSeconds ? now.realtime : now.time;
    waiting_.push_back({std::move(state), kind, now.frameCount + 1, base + amount});
}

std::vector<std::shared_ptr<RoutineState>> Scheduler::Waiting() const {
    std::vector<std::shared_ptr<RoutineState>> out;
    out.reserve(waiting_.size());
    for (const Entry& e : waiting_) out.push_back(e.state);
    return out;
}

bool Scheduler::OwnerGone(const RoutineState& s) {
    if (!s.owned) return false;
    if (s.ownerLife.expired()) return true;
    // owner is a raw pointer, so it may be read only once ownerLife has shown the component still
    // exists.
    return s.owner->routineEpoch() != s.ownerEpoch || !s.owner->gameObject().activeInHierarchy();
}

void Scheduler::Drop(RoutineState& s) {
    // A coroutine that ran to its end has freed its own frame, so destroying it here would free it
    // twice.
    if (s.finished) return;
    s.finished = true;
    s.handle.destroy();
}

void Scheduler::ResumeDue(const TimeState& now) {
    // Routines that resume may wait again; they are added to waiting_ behind the others.
    resuming_.clear();
    size_t kept = 0;
    for (size_t i = 0; i < waiting_.size(); ++i) {
        Entry& e = waiting_[i];
        if (e.state->finished) continue;
        if (OwnerGone(*e.state)) {
            Drop(*e.state);
            continue;
        }
        double clock = e.kind == WaitKind::RealSeconds ? now.realtime : now.time;
        bool due = now.frameCount >= e.frame && (e.kind == WaitKind::Frame || clock >= e.until);
        if (due) resuming_.push_back(std::move(e));
        else waiting_[kept++] = std::move(e);
    }
    waiting_.resize(kept);
    for (auto& e : resuming_) {
        // An earlier routine in this step may have stopped this one or its owner.
        if (e.state->finished) continue;
        if (OwnerGone(*e.state)) {
            Drop(*e.state);
            continue;
        }
        e.state->running = true;
        e.state->handle.resume();
    }
    resuming_.clear();
}
