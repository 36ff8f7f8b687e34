/*
 * Attaches reactions to a button's events: triggering a flow action, playing a sound or logging
 * telemetry. The base component finds the button on creation, subscribes its virtual handlers on
 * enabling and removes them on disabling, so a derived effect only overrides the handlers it
 * needs. Configuration updates take a separate route that lasts from creation to destruction,
 * which lets a disabled effect still receive a new action. Content fills the described fields, and
 * the configuration is matched to an effect by its id.
 */
#include "input_ui/canvas/oui_button_effects.h"

#include "audio/audio_manager.h"
#include "core/state/i_flow_actions.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/orvik_ui_configuration.h"
#include "input_ui/canvas/toggles/oui_toggle.h"
#include "telemetry/orvik_telemetry_wrapper.h"

#include <fmt/format.h>

#include <stdexcept>

namespace OrvikStudios::OrvikUI {

void OUIButtonEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ConfigID", m_ConfigID);
}

void OUIButtonEffect::OnCreate() {
    m_Button = GetComponent<IOUIButton>();
    OUIInitializer::ConfigurationUpdated().Add(this, &OUIButtonEffect::OnConfigurationUpdated);
    // The configuration may have been loaded before this component existed, and that load is not
    // announced again, so the current one is applied by hand. The call is virtual and reaches the
    // derived effect.
    if (OrvikUIConfiguration* configuration = OUIInitializer::Configuration()) {
        OnConfigurationUpdated(configuration);
    }
}

void OUIButtonEffect::OnEnable() {
    RegisterDelegates(m_Button.Get());
}

void OUIButtonEffect::OnDisable() {
    UnregisterDelegates(m_Button.Get());
}

void OUIButtonEffect::OnDestroy() {
    // The event belongs to the application and not to this component, so a subscription left
    // behind would point at a destroyed object.
    OUIInitializer::ConfigurationUpdated().Remove(this, &OUIButtonEffect::OnConfigurationUpdated);
}

void OUIButtonEffect::RegisterDelegates(IOUIButton* button) {
    if (!button) {
        return;
    }
    button->AddDeselected(IOUIButton::ButtonCallback(this, &OUIButtonEffect::OnButtonDeselected));
    button->AddPressed(IOUIButton::ButtonCallback(this, &OUIButtonEffect::OnButtonPressed));
    button->AddReleased(IOUIButton::ButtonCallback(this, &OUIButtonEffect::OnButtonReleased));
    button->AddSelected(IOUIButton::ButtonCallback(this, &OUIButtonEffect::OnButtonSelected));
}

void OUIButtonEffect::UnregisterDelegates(IOUIButton* button) {
    if (!button) {
        return;
    }
    // These callbacks are built anew and match the registered ones by comparing equal, so object
    // and method must be the same as in RegisterDelegates(). A handler added there needs its
    // removal here.
    button->RemoveDeselected(IOUIButton::ButtonCallback(this, &OUIButtonEffect::OnButtonDeselected));
    button->RemovePressed(IOUIButton::ButtonCallback(this, &OUIButtonEffect::OnButtonPressed));
    button->RemoveReleased(IOUIButton::ButtonCallback(this, &OUIButtonEffect::OnButtonReleased));
    button->RemoveSelected(IOUIButton::ButtonCallback(this, &OUIButtonEffect::OnButtonSelected));
}

void SerializeableKeyValuePair::Describe(Fields& fields) {
    fields.Add("m_Key", m_Key);
    fields.Add("m_Value", m_Value);
}

TablePtr FlowButtonEffect::ToDictionary(const std::vector<SerializeableKeyValuePair>& parameters) {
    if (parameters.empty()) {
        return nullptr;
    }
    auto table = std::make_shared<LooseTable>();
    for (const SerializeableKeyValuePair& pair : parameters) {
        // A repeated key is an error instead of the last value winning: the pairs ("id", "1") and
        // ("id", "2") throw at the second. The exception passes through TriggerFlowAction() to
        // whoever released the button.
        if (table->Contains(pair.m_Key)) {
            throw std::invalid_argument(fmt::format("The flow parameter \"{}\" is listed twice", pair.m_Key));
        }
        table->Set(pair.m_Key, pair.m_Value);
    }
    return table;
}

void FlowButtonEffect::TriggerFlowAction(const std::string& action,
                                         const std::vector<SerializeableKeyValuePair>& parameters) {
    if (action.empty()) {
        return;
    }
    if (IFlowActions* flow = IFlowActions::Find()) {
        // The table is built only here, so with an empty action or no flow a repeated key goes
        // unnoticed.
        static_cast<void>(flow->Trigger(action, ToDictionary(parameters)));
    }
}

void FlowButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_Action", m_Action);
    fields.Add("m_Parameters", m_Parameters);
}

void FlowButtonEffect::OnButtonReleased(IOUIButton&) {
    TriggerFlowAction(m_Action, m_Parameters);
}

void FlowButtonEffect::OnConfigurationUpdated(OrvikUIConfiguration* configuration) {
    if (!configuration) {
        return;
    }
    const auto& settings = configuration->ButtonEffectsSettings();
    // An effect with an empty id finds nothing, as empty names are skipped when the settings are
    // loaded. An entry without an action leaves m_Action alone: after "Shop" has replaced the
    // content's "Open", a later update with an empty action keeps "Shop".
    if (const auto found = settings.find(ConfigID()); found != settings.end() && !found->second.FlowAction().empty()) {
        m_Action = found->second.FlowAction();
    }
}

void SoundButtonEffect::PlaySoundEffect(const AudioClipPtr& clip) {
    // An unassigned clip means silence, so content may fill in just one of the two sounds.
    if (clip && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlayUISFX(clip, true);
    }
}

void SoundButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_PressedSoundEffect", m_PressedSoundEffect);
    fields.Add("m_ReleasedSoundEffect", m_ReleasedSoundEffect);
}

void SoundButtonEffect::OnButtonPressed(IOUIButton&) {
    PlaySoundEffect(m_PressedSoundEffect);
}

void SoundButtonEffect::OnButtonReleased(IOUIButton&) {
    PlaySoundEffect(m_ReleasedSoundEffect);
}

// m_Parameters is not described here, so the extra parameters come from code, through Parameters()
// or the toggle entry in LogEvent().
void TelemetryButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_EventName", m_EventName);
    fields.Add("m_LogDeselectedEvent", m_LogDeselectedEvent);
    fields.Add("m_LogPressedEvent", m_LogPressedEvent);
    fields.Add("m_LogReleasedEvent", m_LogReleasedEvent);
    fields.Add("m_LogSelectedEvent", m_LogSelectedEvent);
    fields.Add("m_PrependUserType", m_PrependUserType);
}

std::string TelemetryButtonEffect::FormatEventName(std::string_view eventName, std::string_view eventType) const {
    std::string name;
    // With the prefix, "Menu" and "Tapped" give "Free.Menu_Tapped"; without it they give
    // "Menu_Tapped".
    if (m_PrependUserType) {
        name = fmt::format("{}{}", USER_TYPE, TOKEN_DELIMITER);
    }
    return name + fmt::format("{}{}{}", eventName, STATE_DELIMITER, eventType);
}

void TelemetryButtonEffect::LogEvent(std::string_view eventTypeName) {
    if (eventTypeName.empty()) {
        return;
    }
    const std::string name = FormatEventName(m_EventName, eventTypeName);
    // A toggle's events carry the value that the tap is about to give it.
    if (const auto* toggle = dynamic_cast<const OUIToggle*>(Button())) {
        // The entry is written into the member map, so it stays there between events and replaces
        // the previous value. A toggle that is on logs "False", since the tap will turn it off.
        m_Parameters.insert_or_assign(std::string(TOGGLED_PARAMETER), toggle->IsOn() ? "False" : "True");
    }
    // Checked after the toggle entry is stored, so Parameters() is kept current even for an effect
    // that has no event name and logs nothing.
    if (m_EventName.empty()) {
        return;
    }
    TelemetryParameters parameters;
    for (const auto& [key, value] : m_Parameters) {
        parameters.insert_or_assign(key, value);
    }
    OrvikTelemetryWrapper::LogEvent(name, parameters);
}

void TelemetryButtonEffect::OnButtonDeselected(IOUIButton&) {
    if (m_LogDeselectedEvent) {
        LogEvent("Deselected");
    }
}

void TelemetryButtonEffect::OnButtonPressed(IOUIButton&) {
    if (m_LogPressedEvent) {
        // The press is logged as "Tapped", not "Pressed"; reports that look for this event depend
        // on that word.
        LogEvent("Tapped");
    }
}

void TelemetryButtonEffect::OnButtonReleased(IOUIButton&) {
    if (m_LogReleasedEvent) {
        LogEvent("Released");
    }
}

void TelemetryButtonEffect::OnButtonSelected(IOUIButton&) {
    if (m_LogSelectedEvent) {
        LogEvent("Selected");
    }
}

} // namespace OrvikStudios::OrvikUI
