/*
 * Runs one showing of the age gate popup, from its parameters to its reported result. OnViewLoaded
 * swaps in a fresh random seed, starts the question, applies the caller's parameters, reports the
 * opening and only then listens for the result. A result is kept first and then sent on as a flow
 * action; CloseView reports the kept result and calls the caller back. Multi-touch and the random
 * state are borrowed from the whole app: OnCreate and OnViewLoaded save them, CloseView and
 * OnViewClosed put them back, so each pair must stay matched.
 */
#include "settings/age_gates/age_gate_view.h"

#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "persistence/save/save_manager.h"
#include "settings/age_gates/age_gate.h"
#include "settings/age_gates/age_gate_builder.h"
#include "settings/age_gates/age_gate_utilities.h"
#include "settings/age_gates/ui/age_gate_interfaces.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/telemetry_event.h"

#include <fmt/format.h>

namespace OrvikStudios::AgeGates {

namespace {

using Keys = AgeGateBuilder::FlowParameterKeys;

// The fallback also covers a value of another type: a text "no" under a key whose fallback is true
// reads as true.
bool BoolParameter(const TablePtr& parameters, std::string_view key, bool fallback) {
    const Boxed value = parameters->Get(key);
    const bool* flag = value.TryAs<bool>();
    return flag ? *flag : fallback;
}

// One shared set per app rather than per view, so a listener can subscribe before a gate exists
// and hears the gates that follow.
struct GateEvents {
    Event<> opened;
    Event<eResult> closed;
    Event<std::string_view, std::string_view> propertyNoted;
    Event<> attempted;
};

// A missing key and a value that is not a string both give an empty text.
std::string TextParameter(const TablePtr& parameters, std::string_view key) {
    const Boxed value = parameters->Get(key);
    const auto* text = value.TryAs<std::string>();
    return text ? *text : std::string();
}

} // namespace

Event<>& AgeGateView::GateOpened() {
    return PerApp<GateEvents>::Get().opened;
}

Event<eResult>& AgeGateView::GateClosed() {
    return PerApp<GateEvents>::Get().closed;
}

Event<std::string_view, std::string_view>& AgeGateView::GatePropertyNoted() {
    return PerApp<GateEvents>::Get().propertyNoted;
}

Event<>& AgeGateView::GateAttempted() {
    return PerApp<GateEvents>::Get().attempted;
}

void AgeGateView::TriggerFlowAction(const std::string& action, const TablePtr& parameters) {
    FlowManager* flow = FlowManager::Find();
    if (!flow || action.empty()) {
        return;
    }
    // The outcome is dropped on purpose, so callers cannot tell from here whether the flow took
    // the action.
    static_cast<void>(flow->TriggerAction(action, parameters, {}, eSceneLoadMode::Additive));
}

// DEFAULT doubles as "nothing asked for": OnViewLoaded then leaves the controller's current
// question in place.
eChallengeType AgeGateView::ParseChallengeType(const Boxed& value) {
    if (const auto* text = value.TryAs<std::string>()) {
        return AgeGate::GetChallengeType(*text);
    }
    if (const auto* kind = value.TryAs<eChallengeType>()) {
        return *kind;
    }
    return eChallengeType::DEFAULT;
}

void AgeGateView::Describe(Fields& fields) {
    OUIView::Describe(fields);
    fields.Add("m_AgeGate", m_AgeGate);
}

// The panel is searched for among the children only when none was set before. Without one, the
// panel setters below do nothing.
void AgeGateView::OnCreate() {
    OUIView::OnCreate();
    if (!m_UI) {
        m_UI = Owner().GetComponentInChildren<UI::IAgeGateViewUI>(true);
    }
    // Read the old setting before switching it off; CloseView restores this value, and the reverse
    // order would save false.
    m_InputMultitouchEnabledValue = Input::IsMultiTouchEnabled();
    Input::SetMultiTouchEnabled(false);
    // Touches already down when the gate appears are cancelled, so they do not carry on into it.
    if (TouchManager* touches = TouchManager::Find()) {
        touches->CancelAllTouches();
    }
}

void AgeGateView::OnViewLoaded(const TablePtr& parameters) {
    OUIView::OnViewLoaded(parameters);
    // The backup must come before the reseed, and both before StartChallenge, so that the gate's
    // questions draw from the new seed while the app's own sequence is kept.
    BackupRandomState();
    ReseedRandom();
    m_Opened = GetParameterValue<Callback<>>(Keys::OPENED_ACTION);
    m_Closed = GetParameterValue<Callback<eResult>>(Keys::CLOSED_ACTION);
    // Kept unopened, to be handed back under the same key with the result.
    m_ViewLoadedParameters = parameters ? parameters->Get(Keys::PARAMETER) : Boxed();
    m_Location = FromViewKey();
    // The controller's start-time question comes first, so that what the caller asks for replaces it.
    if (m_AgeGate) {
        m_AgeGate->StartChallenge();
    }
    if (parameters) {
        ApplyParameters(parameters);
    }
    // Later steps win over earlier ones. The location override needs the firing location that
    // ApplyParameters has just stored, and a type named by the caller comes after it and so has
    // the last word.
    const eChallengeType kind =
        parameters ? ParseChallengeType(parameters->Get(Keys::CHALLENGE_TYPE)) : eChallengeType::DEFAULT;
    if (m_AgeGate && !m_FiringLocation.empty()) {
        m_AgeGate->CheckOverrideLocation(m_FiringLocation);
    }
    if (m_AgeGate && kind != eChallengeType::DEFAULT) {
        SetChallengeType(kind);
    }
    // The limit is set after the type, so it lands on the challenge that is current by then. Zero,
    // a negative number or a value that is not an int leaves the challenge's own limit, which is 2
    // in the base class.
    const Boxed attempts = parameters ? parameters->Get(Keys::MAX_ATTEMPTS) : Boxed();
    const int maxAttempts = attempts.Is<int>() ? attempts.As<int>() : 0;
    if (maxAttempts > 0 && m_AgeGate && m_AgeGate->Challenge()) {
        m_AgeGate->Challenge()->SetMaxRetryCount(maxAttempts);
    }
    // Sent once the type and location are settled, since both are part of the event's name.
    SendTelemetryAgeGateOpen();
    RegisterDelegates();
}

// An absent key leaves the current setting alone, because each Contains check skips the call. The
// fallbacks passed here matter only for a key that is present with a value of the wrong type.
void AgeGateView::ApplyParameters(const TablePtr& parameters) {
    // This fallback is false, unlike the display options, so a malformed value does not turn on
    // the saving of a birth year.
    if (m_AgeGate && parameters->Contains(Keys::SAVE_BIRTHYEAR)) {
        m_AgeGate->SetSaveBirthYear(BoolParameter(parameters, Keys::SAVE_BIRTHYEAR, false));
    }
    if (m_UI) {
        if (parameters->Contains(Keys::SHOW_CHALLENGE_MESSAGE)) {
            SetChallengeMessageActive(BoolParameter(parameters, Keys::SHOW_CHALLENGE_MESSAGE, true));
        }
        if (parameters->Contains(Keys::SHOW_CLOSE_MESSAGE)) {
            SetCloseButtonActive(BoolParameter(parameters, Keys::SHOW_CLOSE_MESSAGE, true));
        }
        if (parameters->Contains(Keys::FULL_SCREEN_CLOSE_BUTTON)) {
            SetFullScreenCloseButtonEnabled(BoolParameter(parameters, Keys::FULL_SCREEN_CLOSE_BUTTON, true));
        }
        if (parameters->Contains(Keys::SHOW_NOTE_MESSAGE)) {
            SetNoteMessageActive(BoolParameter(parameters, Keys::SHOW_NOTE_MESSAGE, true));
        }
        if (parameters->Contains(Keys::SHOW_TITLE)) {
            SetShowTitle(BoolParameter(parameters, Keys::SHOW_TITLE, true));
        }
    }
    if (m_AgeGate && parameters->Contains(Keys::SHOW_RESULT_MESSAGE)) {
        m_AgeGate->SetShowResultMessage(BoolParameter(parameters, Keys::SHOW_RESULT_MESSAGE, true));
    }
    // Upper case makes "shop" and "SHOP" one location, with a single success counter and a single
    // telemetry prefix.
    if (parameters->Contains(Keys::AGE_GATE_FIRING_LOCATION)) {
        m_FiringLocation = Strings::ToUpper(TextParameter(parameters, Keys::AGE_GATE_FIRING_LOCATION));
    }
    if (m_AgeGate && parameters->Contains(Keys::CHALLENGE_PARAMETERS)) {
        m_AgeGate->SetChallengeParameters(parameters->Get(Keys::CHALLENGE_PARAMETERS).Table());
    }
    // The note is written whether or not the caller gave one. Without NOTE_MESSAGE the default key
    // is looked up with an empty default, so a missing text shows as nothing rather than as a raw
    // key.
    if (m_AgeGate && m_AgeGate->Labels()) {
        const std::string note = parameters->Contains(Keys::NOTE_MESSAGE)
                                     ? AgeGateUtilities::GetLocalizedText(TextParameter(parameters, Keys::NOTE_MESSAGE),
                                                                          AgeGateBuilder::DEFAULT_NOTE_MESSAGE)
                                     : AgeGateUtilities::GetLocalizedText(AgeGateBuilder::DEFAULT_NOTE_MESSAGE, "");
        m_AgeGate->Labels()->SetBottomTitle(note);
    }
}

// The base opens the view before the caller hears of it. The callback is not cleared, so opening
// again calls it again.
void AgeGateView::OpenView(const TablePtr& parameters) {
    OUIView::OpenView(parameters);
    if (m_Opened) {
        m_Opened();
    }
}

void AgeGateView::CloseView(const TablePtr& parameters) {
    // Listening stops first, so that neither a late result nor the close button can trigger
    // another flow action during closing.
    UnregisterDelegates();
    // An object passed as the opening parameter is told by message which action closed the gate,
    // or gets an empty text when none is named.
    if (m_Parameters) {
        if (SceneObject* listener = m_Parameters->Get(Keys::PARAMETER).Object<SceneObject>()) {
            const Boxed action = parameters ? parameters->Get("ACTION") : Boxed();
            const auto* text = action.TryAs<std::string>();
            listener->SendMessage(Messages::CLOSED, text ? *text : std::string());
        }
    }
    OUIView::CloseView(parameters);
    SendTelemetryAgeGateClose();
    // The builder's events fire here, while the flow is still closing the gate.
    if (m_Closed) {
        // Copied and cleared before the call: if the callback leads back into CloseView, the
        // second pass finds nothing to call, and the running copy stays alive.
        Callback<eResult> closed = m_Closed;
        m_Closed = {};
        closed(m_Result);
    }
    Input::SetMultiTouchEnabled(m_InputMultitouchEnabledValue);
}

// The random state returns here and not in CloseView, so draws made while the view is still
// closing continue the gate's sequence. It relies on OnViewLoaded having made the backup.
void AgeGateView::OnViewClosed() {
    OUIView::OnViewClosed();
    RestoreRandomState();
}

void AgeGateView::SetChallengeType(eChallengeType type) {
    if (m_AgeGate) {
        m_AgeGate->SetChallengeType(type);
    }
}

// Like the other panel setters, this is dropped without a panel and not remembered for later.
void AgeGateView::SetChallengeMessageActive(bool isActive) {
    if (m_UI) {
        m_UI->SetShowChallengeMessage(isActive);
    }
}

void AgeGateView::SetCloseButtonActive(bool isActive) {
    if (m_UI) {
        m_UI->SetShowCloseButton(isActive);
    }
}

void AgeGateView::SetFullScreenCloseButtonEnabled(bool isEnabled) {
    if (m_UI) {
        m_UI->SetFullScreenButtonState(isEnabled);
    }
}

// The note is what the panel calls its leaving-app disclaimer; its text is set separately through
// the labels in ApplyParameters.
void AgeGateView::SetNoteMessageActive(bool isActive) {
    if (m_UI) {
        m_UI->SetShowLeavingAppDisclaimer(isActive);
    }
}

void AgeGateView::SetShowTitle(bool isShown) {
    if (m_UI) {
        m_UI->SetShowTitle(isShown);
    }
}

void AgeGateView::BackupRandomState() {
    m_RandomState = Random::SaveState();
}

void AgeGateView::ReseedRandom() {
    // Ticks of 100 ns, as the gate's own seed: each gate draws its own questions.
    const auto ticks = static_cast<std::uint64_t>(WallClock::LocalNow().UnixMilliseconds()) * 10000U;
    Random::Seed(ticks & 0xFFFFFFFFU);
}

void AgeGateView::RestoreRandomState() {
    Random::RestoreState(m_RandomState);
}

// With the location "SHOP" and a sequence question the event is "SHOP.AgeGate.SEQUENCE.Open";
// without a location the prefix and its dot both vanish.
void AgeGateView::SendTelemetryAgeGateOpen() {
    const std::string prefix = m_FiringLocation.empty() ? std::string() : m_FiringLocation + ".";
    const std::string kind = m_AgeGate ? ChallengeTypeName(m_AgeGate->ChallengeType()) : std::string();
    OrvikTelemetry::LogEvent(fmt::format("{0}AgeGate.{1}.{2}", prefix, kind, "Open"));
    GateOpened().Raise();
}

// The event takes its result from the controller, while GateClosed carries the result this view
// kept, which stays CANCELLED when none was received.
void AgeGateView::SendTelemetryAgeGateClose() {
    TelemetryEvent event("AgeGate");
    if (m_AgeGate) {
        event.AddParameter("result", ResultName(m_AgeGate->Result()));
        event.AddParameter("type", ChallengeTypeName(m_AgeGate->ChallengeType()));
    }
    // The view key recorded on loading stands in when the caller named no firing location.
    event.AddParameter("location", m_FiringLocation.empty() ? m_Location : m_FiringLocation);
    if (m_AgeGate) {
        event.AddParameter("failedAttempts",
                           std::to_string(m_AgeGate->Challenge() ? m_AgeGate->Challenge()->FailedAttemptsCount() : 0));
    }
    OrvikTelemetry::LogEvent(event);
    GateClosed().Raise(m_Result);
}

// Counts successes per location across sessions. With 2 saved under "AGE_GATE_SUCCESSES_SHOP", the
// next success saves 3 and sets the user property "SHOP_AgeGateSuccess" to "3". KeepResult calls
// this only with a location, so the key has a suffix.
void AgeGateView::SendTelemetryAgeGateSuccess() {
    const std::string key = std::string(AGE_GATE_SUCCESSES_SAVE_KEY) + m_FiringLocation;
    SaveManager& save = SaveManager::Instance();
    const int count = save.Load(key, 0) + 1;
    save.Save(key, count);
    m_AgeGateSuccessesTracker[m_FiringLocation] = count;
    OrvikTelemetry::SetUserProperty(Strings::Replace(TELEMETRY_USER_PROPERTY_AGE_GATE_SUCCESS, "{0}", m_FiringLocation),
                                    UserPropertyValue(std::to_string(count)));
}

void AgeGateView::OnAgeGateResultReceived(eResult result) {
    // Keep the result before triggering the flow: the action can close the gate, and CloseView
    // reports m_Result.
    KeepResult(result);
    auto parameters = std::make_shared<LooseTable>();
    parameters->Set(Keys::PARAMETER, m_ViewLoadedParameters);
    parameters->Set(RESULT_KEY, result);
    // FAILED and CANCELLED share the CLOSE action, so a receiver that must tell them apart reads
    // RESULT_KEY.
    const std::string_view action = result == eResult::SUCCESS ? FlowActionKeys::SUCCESS : FlowActionKeys::CLOSE;
    TriggerFlowAction(std::string(action), parameters);
}

void AgeGateView::KeepResult(eResult result) {
    if (m_IsResultKept) {
        return;
    }
    // The flag, not the value, marks a kept result, since CANCELLED is both the initial value and
    // a possible outcome.
    m_IsResultKept = true;
    m_Result = result;
    if (result == eResult::SUCCESS && !m_FiringLocation.empty()) {
        SendTelemetryAgeGateSuccess();
    }
}

// No result is kept here, so closing by the button reports CANCELLED unless a result came earlier.
void AgeGateView::OnCloseButtonReleased() {
    TriggerFlowAction(std::string(FlowActionKeys::CLOSE), nullptr);
}

// The flag keeps a second call from adding the handler twice, which would handle each result
// twice.
void AgeGateView::RegisterDelegates() {
    if (m_IsListening) {
        return;
    }
    m_IsListening = true;
    if (m_AgeGate) {
        m_AgeGate->ResultReceived.Add(this, &AgeGateView::OnAgeGateResultReceived);
    }
    if (m_UI) {
        m_UI->SetCloseButtonAction({this, &AgeGateView::OnCloseButtonReleased});
    }
}

// Undoes exactly what RegisterDelegates set up. Both callbacks point at this view, so they must
// not outlive it.
void AgeGateView::UnregisterDelegates() {
    if (!m_IsListening) {
        return;
    }
    m_IsListening = false;
    if (m_AgeGate) {
        m_AgeGate->ResultReceived.Remove(this, &AgeGateView::OnAgeGateResultReceived);
    }
    if (m_UI) {
        m_UI->SetCloseButtonAction({});
    }
}

} // namespace OrvikStudios::AgeGates
