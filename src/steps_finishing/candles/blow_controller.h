/*
 * Declares the controller that decides when the candles go out and keeps the state its owner
 * polls. The owner adds the flames and sets the anchor first, then calls InitMicrophone; from
 * there permission answers and per-frame updates drive it. Completion is read through
 * IsBlowCompleted, since notification covers the inactivity ending alone.
 */
#pragma once

#include "core/observer/subject.h"
#include "core/timing/timer.h"

class ClipPlayer;
class CustomMicrophone;
class PulseHint;
class Transform;

/// Puts the candles out once the child has blown into the microphone long enough, or by itself where there is no
/// microphone, no permission or no blowing for a while. Observers hear of the candles going out by inactivity.
class BlowController : public Subject {
public:
    // INIT lasts until the microphone is activated, and OnUpdate does nothing during it. WAIT
    // covers the permission request and the listening; END follows once the candles are out.
    enum class eBlowDirective { INIT, BLOW, WAIT, END };

    static constexpr const char* MICROPHONE_MIN_VOLUME_THRESHOLD_KEY = "MicrophoneVolumeThreshold";
    static constexpr float MICROPHONE_MIN_VOLUME_THRESHOLD_DEFAULT = 0.075f;
    static constexpr const char* BLOWING_TIME_KEY = "BlowingTime";
    static constexpr float BLOWING_TIME_DEFAULT = 1.0f;
    static constexpr float DEFAULT_DELAY_FOR_INACTIVITY = 10.0f;
    static constexpr float DELAY_INACTIVITY_WITHOUT_MICROPHONE = 1.0f;
    static constexpr const char* MICROPHONE_REQUEST_CALLBACK = "OnMicrophoneRequestResult";

    BlowController();

    void Describe(Fields& fields) override;

    // Also true while no candle has been added, so a cake without flames counts as finished from
    // the start.
    [[nodiscard]] virtual bool IsBlowCompleted() const;
    void InitMicrophone();
    // Call before InitMicrophone: a flame added after the candles went out would make
    // IsBlowCompleted false again.
    void AddCandleAnimation(ClipPlayer& animation);
    void CheckForPermission();
    void OnMicrophoneRequestResult(const std::string& status);
    void OnMicPermissionAgeGateCanceled();

    [[nodiscard]] bool HasShownMicrophone() const { return m_HasShownMicrophone; }
    [[nodiscard]] eBlowDirective CurrentBlowDirective() const { return m_CurrentBlowDirective; }
    [[nodiscard]] bool IsUsingMicrophone() const { return m_IsUsingMicrophone; }
    [[nodiscard]] CustomMicrophone* Microphone() const { return m_Microphone; }
    [[nodiscard]] float BlowingTime() const { return m_BlowingTime; }
    [[nodiscard]] float MinimumVolumeThreshold() const { return m_MinimumVolumeThreshold; }
    [[nodiscard]] const Timer& BlowingTimer() const { return m_BlowingTimer; }
    [[nodiscard]] const Timer& InactivityTimer() const { return m_InactivityTimer; }
    [[nodiscard]] int CandleCount() const { return static_cast<int>(m_CandleLights.size()); }
    // A null anchor is allowed and leads to the short delay without a microphone.
    void SetMicrophoneAnchor(Transform* anchor);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void OnBlowingTimerCompleted();
    virtual void DoBlowAction();
    virtual void StopBlowing(bool stopMicrophone);
    virtual void StartBlowing();
    virtual void OnRequestMicrophonePermissionCompleted(const std::string& response);
    virtual void CreateMicrophone();
    virtual void OnInactivity();

    void ActivateMicrophone();
    void RequestPermission();
    void OnMicrophoneShown();

private:
    void ReadConfiguration();
    void UpdateTimers();
    void GoWithoutMicrophone();

    std::string m_MicrophoneTemplate;
    Ref<Transform> m_MicrophoneAnchor;
    std::string m_CandleLightEndClipId;
    Ref<PulseHint> m_PulseHintScript;
    Ref<CustomMicrophone> m_Microphone;
    // True only after a microphone was really created; it gates the volume check and the slide out
    // of view.
    bool m_IsUsingMicrophone = false;
    eBlowDirective m_CurrentBlowDirective = eBlowDirective::INIT;
    float m_BlowingTime = BLOWING_TIME_DEFAULT;
    // Compared with the low-pass filtered volume, not the raw one.
    float m_MinimumVolumeThreshold = MICROPHONE_MIN_VOLUME_THRESHOLD_DEFAULT;
    Timer m_BlowingTimer;
    Timer m_InactivityTimer;
    // Length for the next inactivity countdown; it drops to 1 without a microphone and returns to
    // 10 when the countdown ends.
    float m_InactivityTime = DEFAULT_DELAY_FOR_INACTIVITY;
    std::vector<Ref<ClipPlayer>> m_CandleLights;
    // Stays true after the microphone has slid out again.
    bool m_HasShownMicrophone = false;
    bool m_IsConfigured = false;
};
