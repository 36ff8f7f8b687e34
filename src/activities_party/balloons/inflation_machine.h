#pragma once

#include "core/observer/subject_observer.h"
#include "core/timing/timer.h"
#include "engine/audio/audio_clip.h"

class BalloonInflationMeter;
class BalloonStepComponent;
class HintAnimation;
class TrayController;
class UIButton;

/// The pump: each tap on its button blows the balloon up a step, the balloon loses air while it is not the right
/// size (below it only once the child has rested from tapping a while), and held at the right size for a moment it
/// is done; blown too far it bursts. It tells its observers SUCCESS or FAIL.
class InflationMachine : public SubjectObserver {
public:
    enum class eInflationMachineEvent { SUCCESS, FAIL };
    enum class eState {
        NORMAL,
        OK,
        SUCCESS,
        BALLOON_MOVING_TO_TARGET,
        GOING_OVER,
        BURSTING,
        FAIL,
        FINISHED,
        CHANGE_STEP
    };

    // Kept in float: a double threshold would lie above what a float pressure can reach.
    static constexpr float INFLATION_SPEED = 60.0f;
    static constexpr float INFLATION_RATIO_BURSTING_THRESHOLD = 1.3f;
    static constexpr float TIME_TO_WIN = 0.5f;
    static constexpr float PULSE_HINT_DELAY = 3.0f;

    void SetTray(TrayController* tray);
    [[nodiscard]] Transform* BalloonAnchor() const { return m_BalloonAnchor.Get(); }
    [[nodiscard]] eState State() const { return m_State; }
    [[nodiscard]] float CurrentPressionRatio() const { return m_CurrentPressionRatio; }
    void EnableButton(bool enable);

    virtual void Init(BalloonStepComponent& balloonStepComponent, int currentBalloon);
    virtual void End(eInflationMachineEvent event);
    virtual void Reset();

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    virtual void UpdateNormalState();
    virtual void UpdateFailState();
    virtual void UpdateSuccessState();
    virtual void UpdateFinishedState();
    virtual void UpdateChangeStepState();
    virtual void OnNewBalloonChosen();
    virtual void OnBalloonAppearanceCompleted();
    virtual void OnBalloonMovedToBouquet();
    virtual void OnButtonDown();
    virtual void OnButtonUp();
    virtual void InflateBalloon();
    virtual void DeflateBalloon();
    virtual void UpdateState();
    virtual void UpdateTimer();
    virtual void OnSuccess();
    virtual void OnBursting();
    virtual void OnFail();
    virtual void UpdateInflationMeter();
    virtual void UpdateBalloon();

    Ref<BalloonInflationMeter> m_BalloonInflationMeter;
    Ref<HintAnimation> m_ButtonHint;
    Ref<UIButton> m_InflationButton;
    Ref<Transform> m_BalloonAnchor;
    int m_TapsRequiredToInflate = 10;
    std::vector<AudioClipPtr> m_InflationSFX;
    AudioClipPtr m_BurstingSFX;
    Ref<BalloonStepComponent> m_BalloonStepComponent;
    Timer m_PulseHintTimer{PULSE_HINT_DELAY};
    Ref<TrayController> m_TrayController;
    eState m_State = eState::NORMAL;
    bool m_EndCalled = false;
    bool m_IsBalloonReadyToInflate = false;
    bool m_IsTapped = false;
    float m_CurrentPressionRatio = 0.0f;
    float m_CurrentTimeInOKState = 0.0f;
    float m_FailStateStartRatio = 1.1f;
    float m_OkStateStartRatio = 1.0f;
    float m_InflationPerTap = 0.1f;
    float m_InflationPerUpdate = -0.15f;
    // A young child taps a second or more apart and stops to look: below the right size the balloon keeps its air
    // until the button has rested this long, and then loses this many taps' worth a second.
    float m_DeflationDelay = 0.0f;
    float m_DeflationTapsPerSecond = 1.5f;
    float m_TimeSinceLastTap = 0.0f;

private:
    void BlockTray(bool block);
    [[nodiscard]] bool IsLosingAir() const;
    void OnPulseHintTimerDone();
};
