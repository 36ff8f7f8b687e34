/*
 * Keeps the settings of button effects by name, read from a section of a JSON file, and announces
 * later changes to them. The launch call loads the configuration asset into per-application state
 * and hooks its Updated event, which is then relayed through an event held in that same state. The
 * launch itself relays nothing, so a listener has to read the current configuration as well as
 * subscribe.
 */
#include "input_ui/canvas/orvik_ui_configuration.h"

#include "core/json/json_file.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"

namespace OrvikStudios::OrvikUI {

namespace {

constexpr std::string_view LOG_TAG = "OrvikUI";

struct InitializerState {
    std::shared_ptr<OrvikUIConfiguration> configuration;
    Event<OrvikUIConfiguration*> configurationUpdated;
};

void RelayUpdate(DynamicConfiguration& configuration) {
    // The cast gives null for a configuration of another type, so a handler of the relayed event
    // must accept null.
    PerApp<InitializerState>::Get().configurationUpdated.Raise(dynamic_cast<OrvikUIConfiguration*>(&configuration));
}

} // namespace

const OrvikUIConfiguration::SettingsTable OrvikUIConfiguration::Defaults::BUTTON_EFFECTS{};

ButtonEffectsSettings::ButtonEffectsSettings(const TablePtr& values) {
    if (!values) {
        return;
    }
    const Boxed action = values->Get(OrvikUIConfiguration::FLOW_ACTION_KEY);
    if (const auto* text = action.TryAs<std::string>()) {
        m_FlowAction = *text;
    }
    const Boxed gate = values->Get(OrvikUIConfiguration::USE_AGE_GATE_KEY);
    // A null value leaves the optional unset, so UseAgeGate() later keeps whatever its caller had
    // in `value`.
    if (gate.IsNull()) {
        return;
    }
    // The section can come from a downloaded copy: a wrong value must not stop the load at launch.
    if (const bool* isUsed = gate.TryAs<bool>()) {
        m_UseAgeGate = *isUsed;
    } else {
        Log::Warning("{}: \"UseAgeGate\" is neither true, false nor null; it is left unset", LOG_TAG);
    }
}

void ButtonEffectsSettings::UseAgeGate(bool& value) const {
    if (m_UseAgeGate) {
        value = *m_UseAgeGate;
    }
}

void OrvikUIConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    if (!values || !values->Contains(BUTTON_EFFECTS_KEY)) {
        return;
    }
    // Clearing waits until the key is known to be there: a file without it keeps the earlier
    // settings, while a key that holds no table empties them.
    m_ButtonEffectsSettings.clear();
    const TablePtr section = values->Get(BUTTON_EFFECTS_KEY).Table();
    if (!section) {
        return;
    }
    for (const auto& [name, value] : *section) {
        if (!name.empty()) {
            m_ButtonEffectsSettings.insert_or_assign(name, OrvikUI::ButtonEffectsSettings(value.Table()));
        }
    }
}

void OUIInitializer::OnApplicationLaunch() {
    LaunchActions();
}

void OUIInitializer::LaunchActions() {
    InitializerState& state = PerApp<InitializerState>::Get();
    state.configuration = DynamicConfiguration::LoadAsset<OrvikUIConfiguration>(RESOURCE_PATH);
    if (state.configuration) {
        state.configuration->Updated.Add(Callback<DynamicConfiguration&>(&RelayUpdate));
    }
}

OrvikUIConfiguration* OUIInitializer::Configuration() {
    // Null also covers a state that exists without a loaded configuration, as when someone
    // subscribed before launch or the load gave nothing.
    const InitializerState* state = PerApp<InitializerState>::Find();
    return state ? state->configuration.get() : nullptr;
}

Event<OrvikUIConfiguration*>& OUIInitializer::ConfigurationUpdated() {
    return PerApp<InitializerState>::Get().configurationUpdated;
}

} // namespace OrvikStudios::OrvikUI
