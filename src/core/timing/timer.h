#pragma once

#include "engine/base/callback.h"

/// A countdown that its owner ticks with `Update`. A callback may restart, replace or destroy the timer.
class Timer : public Referable {
public:
    Timer() = default;
    explicit Timer(float time, bool useUnscaledTime = false);

    void Start();
    void Start(float time);
    void Restart() { Start(); }
    void Stop();
    void Pause() { m_IsPaused = true; }
    /// Also starts a timer that is not counting.
    void Resume();
    void Reset();
    void Update();

    bool IsStarted() const { return m_IsStarted; }
    bool IsPaused() const { return m_IsPaused; }
    bool IsDone() const { return m_IsDone; }
    float TimeLeft() const { return m_TimeLeft; }
    float TimeSpent() const { return m_StartTime - m_TimeLeft; }
    /// How far the last tick went past zero.
    float DoneTimeOver() const { return m_DoneTimeOver; }
    /// From 0 to 1; 1 for a timer of no length.
    float Ratio() const;

    float StartTime() const { return m_StartTime; }
    void SetStartTime(float time) { m_StartTime = time; }
    /// Whether it stands still during the global pause.
    bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool isHandling) { m_IsHandlingPauseManager = isHandling; }

    Callback<> m_OnDone;
    /// Called after `m_OnDone`.
    Callback<Timer&> m_OnTimerDone;
    /// Called on every tick but the finishing one.
    Callback<> m_OnUpdate;

protected:
    virtual float DeltaTime() const;

private:
    void Finish();

    float m_TimeLeft = 0.0f;
    float m_DoneTimeOver = 0.0f;
    float m_StartTime = 0.0f;
    bool m_IsPaused = false;
    bool m_IsStarted = false;
    bool m_IsHandlingPauseManager = false;
    bool m_IsDone = false;
    bool m_UseUnscaledTime = false;
};
