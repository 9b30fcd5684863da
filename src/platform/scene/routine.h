#pragma once
// Coroutines on the main thread. A routine runs at once up to its first co_await and then
// resumes in the frame's coroutine step once its wait is over (never in the same frame).
// An owned routine (Component::StartRoutine) stops when its object is deactivated or
// destroyed; any other routine is a detached task that nothing cancels.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/block_pool.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

struct RoutineState {
    coro::coroutine_handle<> handle;
    bool finished = false;
    bool running = true;         // between a resume and the next suspension
    bool stopRequested = false;  // Stop() from inside: ends at the next co_await
    bool owned = false;
    std::weak_ptr<const char> ownerLife;
    const class Component* owner = nullptr;
    uint32_t ownerEpoch = 0;
};

class Routine {
public:
    struct promise_type {
        // Frames and states come from the pool: routines start on every gate and pickup.
        static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { BlockPool::Give(frame, bytes); }
        std::shared_ptr<RoutineState> state = std::allocate_shared<RoutineState>(BlockPoolAllocator<RoutineState>{});
        Routine get_return_object() {
            state->handle = coro::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        coro::suspend_never final_suspend() noexcept {
            state->finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    bool Finished() const { return !state_ || state_->finished; }
    // Cancels a waiting routine; it never resumes.
    void Stop();

private:
    friend class Component;
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<RoutineState> state_;
};

enum class WaitKind { Frame, GameSeconds, RealSeconds };

// Awaitable waits.
struct Wait {
    WaitKind kind;
    double amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() { return {WaitKind::Frame, 0.0}; }
inline Wait WaitSeconds(double seconds) { return {WaitKind::GameSeconds, seconds}; }
inline Wait WaitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }

// Whole milliseconds of real time; a wait of 0 does not suspend.
struct WaitMilliseconds {
    int64_t ms;
    bool await_ready() const noexcept { return ms <= 0; }
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
