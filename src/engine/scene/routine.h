#pragma once

#include "engine/base/callback.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

/// What a suspended routine waits for.
struct Wait {
    enum class ePhase { AFTER_UPDATE, AFTER_FIXED_STEP, END_OF_FRAME };

    [[nodiscard]] bool IsOver() const { return !condition || condition(); }

    ePhase phase = ePhase::AFTER_UPDATE;
    Delegate<bool()> condition;
    /// Most waits last at least until their phase next comes round; this one is skipped when already over.
    bool canBeSkipped = false;
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextFixedStep();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Goes straight on when the condition already holds. The lambda may capture `this`: it dies with the routine.
template <class F>
Wait Until(F condition) {
    return {Wait::ePhase::AFTER_UPDATE, Delegate<bool()>::Unowned(std::move(condition)), true};
}

/// Work spread over frames, written as a coroutine. Nothing runs until a component starts it or a routine awaits it.
/// It can await a Wait, another Routine, and any copyable handle with `bool IsDone() const`.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next wait, for whoever drives the routine. False when it has ended; rethrows what it threw.
    bool Step();
    /// What the last Step stopped at.
    [[nodiscard]] const Wait& CurrentWait() const;
    /// It will not be resumed again. Safe from inside the routine itself.
    void Abandon();

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : m_Frame(frame) {}
    bool Advance(const bool& isAbandoned);
    void RethrowFailure() const;

    Frame m_Frame;
};

struct Routine::promise_type {
    struct WaitAwaiter {
        [[nodiscard]] bool await_ready() const { return false; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };

    struct InnerAwaiter {
        [[nodiscard]] bool await_ready() const { return false; }
        void await_suspend(Frame) const {}
        void await_resume() const { std::exchange(inner, Routine()).RethrowFailure(); }

        Routine& inner;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    WaitAwaiter await_transform(Wait next);
    InnerAwaiter await_transform(Routine routine);

    template <class Handle>
        requires requires(const Handle& handle) {
            { handle.IsDone() } -> std::convertible_to<bool>;
        }
    WaitAwaiter await_transform(Handle handle) {
        return await_transform(Until([handle] { return handle.IsDone(); }));
    }

    Wait wait;
    Routine inner;
    std::exception_ptr failure;
    bool isAbandoned = false;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    struct Run;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Run> run) : m_Run(std::move(run)) {}

    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] bool IsRunning() const { return !IsDone(); }
    void Stop();

private:
    std::weak_ptr<Run> m_Run;
};
