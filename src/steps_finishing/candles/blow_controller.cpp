/*
 * Turns microphone volume, or the lack of it, into one action: playing the end clip on the
 * registered flames and emptying their list. ActivateMicrophone asks for permission; a grant
 * creates the microphone, whose slide into view must end before it records and the inactivity
 * countdown starts. OnUpdate then compares the volume with the threshold each frame and runs two
 * timers, one for blowing and one for inactivity. Whichever ends first reaches DoBlowAction, as
 * does a refusal directly. The END directive marks that the candles are out and makes later
 * permission answers harmless to that state.
 */
#include "steps_finishing/candles/blow_controller.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/pulse_hint.h"
#include "native/permissions/permissions.h"
#include "native/utilities/utils.h"
#include "persistence/configuration/configuration_manager.h"
#include "steps_finishing/candles/custom_microphone.h"

namespace {

constexpr std::string_view MICROPHONE_ALLOWED = "MICROPHONE_ALLOWED";

// The default also serves when there is no configuration manager at all.
float ConfiguredFloat(const char* key, float defaultValue) {
    if (ConfigurationManager::IsInstanceNull()) {
        return defaultValue;
    }
    return ConfigurationManager::Instance().GetFloatValue(key, defaultValue);
}

} // namespace

BlowController::BlowController()
    : m_BlowingTimer(BLOWING_TIME_DEFAULT), m_InactivityTimer(DEFAULT_DELAY_FOR_INACTIVITY) {}

void BlowController::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_MicrophoneTemplate", m_MicrophoneTemplate);
    fields.Add("m_MicrophoneAnchor", m_MicrophoneAnchor);
    fields.Add("m_CandleLightEndClipId", m_CandleLightEndClipId);
    fields.Add("m_MinimumVolumeThreshold", m_MinimumVolumeThreshold);
    fields.Add("m_BlowingTime", m_BlowingTime);
    fields.Add("m_InactivityTime", m_InactivityTime);
    // The permission's answer arrives as a message to this object.
    fields.AddMethod(MICROPHONE_REQUEST_CALLBACK, this, &BlowController::OnMicrophoneRequestResult);
    fields.AddMethod("OnMicPermissionAgeGateCanceled", this, &BlowController::OnMicPermissionAgeGateCanceled);
}

void BlowController::SetMicrophoneAnchor(Transform* anchor) {
    m_MicrophoneAnchor = anchor;
}

// The view activates the microphone while its step loads, before this object starts: the timers and the tuning must
// be ready by then.
void BlowController::OnStart() {
    Subject::OnStart();
    ReadConfiguration();
}

void BlowController::ReadConfiguration() {
    // Runs once, from ActivateMicrophone or OnStart, whichever comes first. A second run in
    // OnStart would set up timers that may already be counting.
    if (std::exchange(m_IsConfigured, true)) {
        return;
    }
    // The described value is the fallback here, so a configured threshold wins over the one set on
    // the object.
    m_MinimumVolumeThreshold = ConfiguredFloat(MICROPHONE_MIN_VOLUME_THRESHOLD_KEY, m_MinimumVolumeThreshold);
    m_BlowingTime = ConfiguredFloat(BLOWING_TIME_KEY, BLOWING_TIME_DEFAULT);
    m_BlowingTimer.SetStartTime(m_BlowingTime);
    m_BlowingTimer.SetIsHandlingPauseManager(true);
    m_BlowingTimer.m_OnDone = {this, &BlowController::OnBlowingTimerCompleted};
    if (!m_InactivityTimer.IsStarted()) {
        m_InactivityTimer.SetStartTime(m_InactivityTime);
    }
    m_InactivityTimer.SetIsHandlingPauseManager(true);
    m_InactivityTimer.m_OnDone = {this, &BlowController::OnInactivity};
}

void BlowController::OnDestroy() {
    // Recording is stopped before the reference is dropped, as nothing here could reach the
    // microphone afterwards.
    if (m_Microphone) {
        m_Microphone->Stop();
    }
    m_Microphone = nullptr;
    m_CandleLights.clear();
    Subject::OnDestroy();
}

bool BlowController::IsBlowCompleted() const {
    return m_CandleLights.empty();
}

void BlowController::AddCandleAnimation(ClipPlayer& animation) {
    m_CandleLights.emplace_back(&animation);
}

// Permission.

void BlowController::InitMicrophone() {
    ActivateMicrophone();
}

void BlowController::ActivateMicrophone() {
    ReadConfiguration();
    // Leaving INIT lets OnUpdate run the timers. It is set before the request so that a refusal
    // can move it on to END without being overwritten.
    m_CurrentBlowDirective = eBlowDirective::WAIT;
    if (Utils::DeviceHasMicrophone()) {
        RequestPermission();
    } else {
        GoWithoutMicrophone();
    }
}

// With nothing to listen to, the inactivity timer does the whole job: after a delay of 1 instead
// of 10, OnInactivity puts the candles out and tells the observers.
void BlowController::GoWithoutMicrophone() {
    m_IsUsingMicrophone = false;
    m_InactivityTime = DELAY_INACTIVITY_WITHOUT_MICROPHONE;
    m_InactivityTimer.Start(m_InactivityTime);
}

void BlowController::CheckForPermission() {
    RequestPermission();
}

void BlowController::RequestPermission() {
    using namespace Permissions;
    // With permission already granted the handler runs inside this call, so the anchor and the
    // candles must be set before the microphone is activated.
    if (GetDeviceStatus(eMediaType::MIC) == eStatusType::GRANTED) {
        OnMicrophoneRequestResult(std::string(PERMISSION_CALLBACK_GRANTED));
        return;
    }
    Permissions::RequestPermission(eMediaType::MIC, Owner().Name(), MICROPHONE_REQUEST_CALLBACK);
}

void BlowController::OnMicrophoneRequestResult(const std::string& status) {
    // An answer that comes after the candles went out must not bring a microphone into view.
    if (m_CurrentBlowDirective == eBlowDirective::END) {
        return;
    }
    // A permission that the system does not restrict is as good as granted; any other answer counts as a refusal,
    // so that the child is never left waiting.
    if (status == Permissions::PERMISSION_CALLBACK_GRANTED || status == Permissions::PERMISSION_CALLBACK_UNRESTRICTED) {
        CreateMicrophone();
        // CreateMicrophone can fail and fall back to the short delay; the flag then stays false
        // and OnUpdate leaves the volume alone.
        m_IsUsingMicrophone = static_cast<bool>(m_Microphone);
        return;
    }
    if (status != Permissions::PERMISSION_CALLBACK_DENIED && status != "RESTRICTED") {
        Log::Warning("** BlowController OnMicrophoneRequestResult: unknown answer {}, taken as a refusal", status);
    }
    m_IsUsingMicrophone = false;
    DoBlowAction();
}

void BlowController::OnRequestMicrophonePermissionCompleted(const std::string& response) {
    if (response == Permissions::PERMISSION_CALLBACK_GRANTED || response == MICROPHONE_ALLOWED) {
        CreateMicrophone();
        m_IsUsingMicrophone = static_cast<bool>(m_Microphone);
        return;
    }
    m_IsUsingMicrophone = false;
    DoBlowAction();
}

// Giving up at the age gate counts as a refusal: the candles go out at once, and observers are not
// notified.
void BlowController::OnMicPermissionAgeGateCanceled() {
    m_IsUsingMicrophone = false;
    DoBlowAction();
}

// The microphone.

void BlowController::CreateMicrophone() {
    // A repeated grant keeps the microphone already there instead of adding a second one at the
    // anchor.
    if (m_Microphone) {
        return;
    }
    const SceneObject* original = m_MicrophoneAnchor ? Assets::LoadTemplate(m_MicrophoneTemplate) : nullptr;
    auto* microphone = original != nullptr ? original->GetComponent<CustomMicrophone>() : nullptr;
    if (microphone == nullptr) {
        // Without a microphone to show, the candles go out by themselves rather than never.
        Log::Warning("** BlowController CreateMicrophone: no microphone at {} or no anchor", m_MicrophoneTemplate);
        GoWithoutMicrophone();
        return;
    }
    m_Microphone = &Instantiate(*microphone, &m_MicrophoneAnchor->Owner());
    m_Microphone->GetTransform().SetLocalPosition({});
    m_Microphone->SetIsUsingAudioManager(false);
    m_PulseHintScript = m_Microphone->GetComponent<PulseHint>();
    // When there is no slide clip, OnMicrophoneShown runs within this call, before the caller has
    // set m_IsUsingMicrophone.
    m_Microphone->Show({this, &BlowController::OnMicrophoneShown});
    if (m_PulseHintScript) {
        m_PulseHintScript->StartPulsing(true, true);
    }
}

void BlowController::OnMicrophoneShown() {
    m_Microphone->Record();
    m_HasShownMicrophone = true;
    // A child who never blows still sees the candles go out, once the delay has passed.
    if (m_CurrentBlowDirective != eBlowDirective::END && !m_InactivityTimer.IsStarted()) {
        m_InactivityTimer.Start(m_InactivityTime);
    }
}

// Blowing.

void BlowController::OnUpdate() {
    if (PauseManager::IsPaused() || m_CurrentBlowDirective == eBlowDirective::INIT) {
        return;
    }
    if (m_CurrentBlowDirective != eBlowDirective::END && m_IsUsingMicrophone) {
        // The volume has to stay at or above the threshold for the whole blowing time. With a
        // threshold of 0.075, a frame at 0.08 starts or continues the blow, and one at 0.07 stops
        // it.
        if (m_Microphone && m_Microphone->LowPassFilteredVolume() >= m_MinimumVolumeThreshold) {
            if (!m_BlowingTimer.IsStarted()) {
                StartBlowing();
            }
            UpdateTimers();
            return;
        }
        if (m_BlowingTimer.IsStarted()) {
            StopBlowing(false);
        }
    }
    UpdateTimers();
}

void BlowController::UpdateTimers() {
    // The blowing timer goes first: if both are due in one frame, DoBlowAction stops the
    // inactivity timer before its update, and the ending counts as a blow.
    m_BlowingTimer.Update();
    m_InactivityTimer.Update();
}

void BlowController::StartBlowing() {
    m_BlowingTimer.Start();
}

void BlowController::StopBlowing(bool stopMicrophone) {
    // Breaking off a blow starts the inactivity countdown anew, so the child gets time for another
    // try.
    m_InactivityTimer.Start();
    m_BlowingTimer.Stop();
    if (stopMicrophone && m_Microphone) {
        m_Microphone->Stop();
    }
}

void BlowController::OnBlowingTimerCompleted() {
    DoBlowAction();
    if (m_PulseHintScript) {
        m_PulseHintScript->StopPulsing(true);
    }
}

void BlowController::DoBlowAction() {
    for (const Ref<ClipPlayer>& flame : m_CandleLights) {
        if (flame) {
            flame->Play(m_CandleLightEndClipId);
        }
    }
    // The empty list is what IsBlowCompleted reports, so it is cleared even if some flames no
    // longer exist.
    m_CandleLights.clear();
    if (m_IsUsingMicrophone && m_Microphone) {
        m_Microphone->Hide();
    }
    m_CurrentBlowDirective = eBlowDirective::END;
    StopBlowing(true);
    // StopBlowing has just started this timer; left running, it would put out candles that are
    // already out and notify observers.
    m_InactivityTimer.Stop();
}

void BlowController::OnInactivity() {
    // Undoes the short delay that GoWithoutMicrophone may have set. The timer started here is
    // stopped again by DoBlowAction in the next call.
    m_InactivityTime = DEFAULT_DELAY_FOR_INACTIVITY;
    m_InactivityTimer.Start(m_InactivityTime);
    OnBlowingTimerCompleted();
    // Observers are told last, when the candle list is already empty and the directive is END. A
    // completed blow does not pass here, so they hear of inactivity only.
    NotifyObservers();
}
