#pragma once
// Timed routines on C++20 coroutines. A behaviour starts one with startRoutine(); its first step
// runs at once, before startRoutine returns. Inside, wait with
//     co_await engine::WaitSeconds{t};      // game time: stands still while paused
//     co_await engine::WaitRealSeconds{t};  // real time: runs on while paused
//     co_await engine::NextFrame{};
// A wait resumes in the first later frame in which its time is up, after every frame step of that
// frame. The behaviour owns the coroutine frame: stopping the routine, or deactivating or
// destroying its object, destroys the frame, which runs the destructors of its locals — a guard
// object in the routine is the place for clean-up when a routine is ended early.
//
// g++ 12 destroys some temporaries inside a co_await expression twice: awaiters here are
// trivially destructible, and anything that owns a resource must be bound to a named local
// before awaiting. Never write coroutine lambdas that capture.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

enum class WaitKind { None, Frame, GameSeconds, RealSeconds };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;        // clock value at which the wait is over
    std::uint64_t frame = 0; // frame in which the wait began; it never resumes in that frame
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        bool finished = false;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Fills in a wait from the engine's clock (defined in World.cpp).
void beginWait(WaitState& wait, WaitKind kind, double seconds);

namespace detail {
template <WaitKind K>
struct Awaiter {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { beginWait(h.promise().wait, K, seconds); }
    void await_resume() const noexcept {}
};
} // namespace detail

struct WaitSeconds : detail::Awaiter<WaitKind::GameSeconds> {
    explicit WaitSeconds(double s) { seconds = s; }
};
struct WaitRealSeconds : detail::Awaiter<WaitKind::RealSeconds> {
    explicit WaitRealSeconds(double s) { seconds = s; }
};
struct NextFrame : detail::Awaiter<WaitKind::Frame> {};

// Identifies one started routine, for stopRoutine(); 0 is "none".
using RoutineId = std::uint64_t;

} // namespace engine
