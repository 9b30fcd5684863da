#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/routine.h"

struct TimeState;

// Keeps the waiting routines and resumes those whose wait is over, in the order they began
// waiting. Owned routines whose component was deactivated or destroyed are dropped.
class Scheduler {
public:
    ~Scheduler();
    void Add(std::shared_ptr<RoutineState> state, WaitKind kind, double amount, const TimeState& now);
    void ResumeDue(const TimeState& now);
    size_t WaitingCount() const { return waiting_.size(); }
    // Every waiting routine, in the order they began waiting.
    std::vector<std::shared_ptr<RoutineState>> Waiting() const;

private:
    struct Entry {
        std::shared_ptr<RoutineState> state;
        WaitKind kind;
        int64_t frame;  // resumes at the earliest in this frame
        double until;   // game or real time
    };
public:
    static bool OwnerGone(const RoutineState& s);
    static void Drop(RoutineState& s);

private:
    std::vector<Entry> waiting_;
    std::vector<Entry> resuming_;
};
