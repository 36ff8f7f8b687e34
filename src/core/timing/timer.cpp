/*
 * Counts down by one frame's time per `Update`, and finishes at zero or below. Starting goes
 * through `Reset` and `Stop`, so each run begins with the full start time and clear flags.
 */
#include "core/timing/timer.h"

#include "core/pause/pause_manager.h"
#include "engine/math/math.h"
#include "engine/scene/frame.h"

Timer::Timer(float time, bool useUnscaledTime)
    : m_TimeLeft(time), m_StartTime(time), m_UseUnscaledTime(useUnscaledTime) {}

void Timer::Start() {
    Reset();
    m_IsStarted = true;
}

void Timer::Start(float time) {
    m_StartTime = time;
    Start();
}

void Timer::Stop() {
    m_IsStarted = false;
    m_IsDone = false;
    m_TimeLeft = m_StartTime;
}

void Timer::Resume() {
    m_IsPaused = false;
    if (!m_IsStarted) {
        Start();
    }
}

void Timer::Reset() {
    Stop();
    m_IsPaused = false;
    m_DoneTimeOver = 0.0f;
}

void Timer::Update() {
    if (!m_IsStarted || m_IsPaused || (m_IsHandlingPauseManager && PauseManager::IsPaused())) {
        return;
    }
    m_TimeLeft -= DeltaTime();
    if (m_TimeLeft > 0.0f) {
        m_OnUpdate();
    } else {
        Finish();
    }
}

float Timer::Ratio() const {
    return m_StartTime == 0.0f ? 1.0f : Math::Clamp01(1.0f - m_TimeLeft / m_StartTime);
}

float Timer::DeltaTime() const {
    return m_UseUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

void Timer::Finish() {
    // The time left is zero or negative here: a tick of 0.05 with 0.03 left gives 0.02 over.
    m_DoneTimeOver = -m_TimeLeft;
    m_TimeLeft = 0.0f;
    m_IsStarted = false;
    m_IsDone = true;

    // The state is settled before the callbacks, so a restart from within one holds. The `Ref`
    // tells whether `m_OnDone` destroyed the timer.
    const Ref<Timer> self(this);
    m_OnDone();
    if (self) {
        m_OnTimerDone(*this);
    }
}
