/*
 * Runs a routine as a chain of coroutines, each holding the inner one it awaits. Step advances the
 * innermost first and stops at a wait that is not skipped; CurrentWait then follows the chain to
 * that wait. A failure is kept in the promise and rethrown to whoever awaits or steps the routine.
 */
#include "engine/scene/routine.h"

#include "engine/scene/frame.h"
#include "engine/scene/routine_runner.h"

Wait NextFrame() {
    return {};
}
Wait EndOfFrame() {
    return {Wait::ePhase::END_OF_FRAME};
}
Wait NextFixedStep() {
    return {Wait::ePhase::AFTER_FIXED_STEP};
}

Wait Seconds(float seconds) {
    // The end is fixed when the wait is made: Seconds(2) made at time 10 is over from 12 on.
    return {.condition = Delegate<bool()>::Unowned([end = Time::Now() + seconds] { return Time::Now() >= end; })};
}

Wait RealSeconds(float seconds) {
    return {.condition =
                Delegate<bool()>::Unowned([end = Time::RealNow() + seconds] { return Time::RealNow() >= end; })};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine is destroyed only on return, once the new one is in place. Moving a
    // routine onto itself leaves it whole.
    const Routine previous(std::exchange(m_Frame, std::exchange(other.m_Frame, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (m_Frame) {
        m_Frame.destroy();
    }
}

bool Routine::Step() {
    if (!m_Frame) {
        return false;
    }
    const bool isWaiting = Advance(m_Frame.promise().isAbandoned);
    RethrowFailure();
    return isWaiting;
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = m_Frame.promise();
    return promise.inner.m_Frame ? promise.inner.CurrentWait() : promise.wait;
}

void Routine::Abandon() {
    if (m_Frame) {
        m_Frame.promise().isAbandoned = true;
    }
}

// The flag is the outermost routine's, and may be set by any of the code that runs here.
bool Routine::Advance(const bool& isAbandoned) {
    promise_type& promise = m_Frame.promise();
    while (!isAbandoned && !m_Frame.done()) {
        // The outer coroutine may go on only once its inner one has ended; its await_resume then
        // releases the inner and rethrows its failure.
        if (promise.inner.m_Frame && promise.inner.Advance(isAbandoned)) {
            return true;
        }
        if (isAbandoned) {
            break;
        }
        promise.wait = {};
        m_Frame.resume();
        // An inner routine just awaited is no stop yet: the loop comes round to advance it at
        // once.
        const bool isAtWait = !m_Frame.done() && !promise.inner.m_Frame;
        if (isAtWait && !(promise.wait.canBeSkipped && promise.wait.IsOver())) {
            return !isAbandoned;
        }
    }
    return false;
}

void Routine::RethrowFailure() const {
    if (m_Frame && m_Frame.promise().failure) {
        // Taken out as it is thrown, so it is reported once.
        std::rethrow_exception(std::exchange(m_Frame.promise().failure, nullptr));
    }
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

Routine::promise_type::InnerAwaiter Routine::promise_type::await_transform(Routine routine) {
    inner = std::move(routine);
    // An empty routine has nothing to wait for.
    wait.canBeSkipped = true;
    return {inner};
}

bool RoutineHandle::IsDone() const {
    const std::shared_ptr<Run> run = m_Run.lock();
    return !run || run->isOver;
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<Run> run = m_Run.lock()) {
        run->Stop();
    }
}
