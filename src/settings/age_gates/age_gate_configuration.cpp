/*
 * Reads the gate's values from a configuration file and keeps the current configuration for the
 * application. A load sets the plain values from the file or from their defaults, then rebuilds
 * the kinds set per location. The initializer half holds one configuration in per-application
 * state and passes its Updated event on to ConfigurationUpdated, so listeners subscribe once and
 * stay subscribed when the configuration object is swapped.
 */
#include "settings/age_gates/age_gate_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "core/logging/deorvik.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "settings/age_gates/age_gate.h"

namespace OrvikStudios::AgeGates::Configurations {

namespace {

constexpr std::string_view LOG_TAG = "AgeGate";

/// A kind given by name or number, spelled by its name.
std::string KindNameOf(const Boxed& value) {
    if (value.IsNull()) {
        return ChallengeTypeName(eChallengeType::DEFAULT);
    }
    if (value.IsNumber()) {
        // The number passes through int, so a fraction is dropped before it is taken as a kind.
        return ChallengeTypeName(static_cast<eChallengeType>(static_cast<int>(value.Number())));
    }
    // The text is returned unchecked; GetChallengeType then turns a name it does not know into
    // DEFAULT.
    if (const auto* text = value.TryAs<std::string>()) {
        return *text;
    }
    return ChallengeTypeName(eChallengeType::DEFAULT);
}

} // namespace

const std::shared_ptr<const std::vector<std::string>> AgeGateConfiguration::Defaults::EXIT_GATE_IMAGES =
    std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"APPLE", "CLOUD", "FLOWER", "HEART", "HOUSE", "LEAF", "AIRPLANE", "STAR", "SUN"});

void AgeGateConfiguration::SetExitGateImages(std::vector<std::string> images) {
    m_ExitGateImages = std::make_shared<const std::vector<std::string>>(std::move(images));
}

void AgeGateConfiguration::LoadFromJsonFile(const JSONFile& file) {
    // A file without values changes nothing, not even back to the defaults.
    const TablePtr& values = file.Values();
    if (!values) {
        return;
    }
    using HashtableExtensions::GetValue;
    // The fallback is the default, not the current value, so a key missing from a newer file
    // resets its setting instead of keeping the old one.
    m_MaximumAge = GetValue<int>(values, Keys::MAXIMUM_AGE, Defaults::MAXIMUM_AGE);
    m_MinimumAge = GetValue<int>(values, Keys::MINIMUM_AGE, Defaults::MINIMUM_AGE);
    m_ShowCloseButton = GetValue<bool>(values, Keys::SHOW_CLOSE_BUTTON, Defaults::SHOW_CLOSE_BUTTON);
    m_AgeEnteredDelay = GetValue<float>(values, Keys::AGE_ENTERED_DELAY, Defaults::AGE_ENTERED_DELAY);
    m_FullScreenCloseButtonEnabled =
        GetValue<bool>(values, Keys::FULL_SCREEN_CLOSE_BUTTON_ENABLED, Defaults::FULL_SCREEN_CLOSE_BUTTON_ENABLED);
    m_AgeGateChallengeType = AgeGate::GetChallengeType(KindNameOf(values->Get(Keys::DEFAULT_AGE_GATE_CHALLENGE_TYPE)));
    m_ShowESRBLogoInExitGate =
        GetValue<bool>(values, Keys::SHOW_ESRB_LOGO_IN_EXIT_GATE, Defaults::SHOW_ESRB_LOGO_IN_EXIT_GATE);
    // Back to the shared default first, for the same reason. A list in the file then replaces it,
    // even an empty one.
    m_ExitGateImages = Defaults::EXIT_GATE_IMAGES;
    if (const ListPtr images = values->Get(Keys::EXIT_GATE_IMAGES).List()) {
        std::vector<std::string> names;
        for (const Boxed& image : *images) {
            names.push_back(image.ToString());
        }
        SetExitGateImages(std::move(names));
    }
    LoadOverrides(values->Get(Keys::AGE_GATE_OVERRIDES));
}

void AgeGateConfiguration::LoadOverrides(const Boxed& overrides) {
    const ListPtr list = overrides.List();
    // Without a list the overrides of an earlier load stay, unlike the plain values; an empty list
    // clears them.
    if (!list) {
        return;
    }
    m_LocationOverrides.clear();
    for (const Boxed& element : *list) {
        // The file can be downloaded: an element that is no object, or a second one for a place, is skipped.
        const TablePtr entry = element.Table();
        if (!entry) {
            Deorvik::LogWarning(LOG_TAG, "Age Gate override that is not an object is skipped");
            continue;
        }
        const Boxed location = entry->Get(Keys::LOCATION);
        if (location.IsNull()) {
            Deorvik::LogWarning(LOG_TAG, "Attempting to override Age Gate without a location");
            continue;
        }
        const Boxed kind = entry->Get(Keys::OVERRIDE_CHALLENGE_TYPE);
        if (kind.IsNull()) {
            Deorvik::LogWarning(LOG_TAG, "Attempting to override Age Gate without an overriden Challenge Type");
            continue;
        }
        // Upper case makes "Shop" and "SHOP" one key. Since emplace does not overwrite, the entry
        // that comes first keeps its kind and the second only logs a warning.
        const std::string place = Strings::ToUpper(location.ToString());
        if (!m_LocationOverrides.emplace(place, AgeGate::GetChallengeType(kind.ToString())).second) {
            Deorvik::LogWarningFormat(LOG_TAG, "Age Gate override of \"{0}\" given twice; the first one holds", place);
        }
    }
}

eChallengeType AgeGateConfiguration::GetLocationOverride(std::string_view location) const {
    // No case folding here: a place stored as "SHOP" is found by "SHOP", while "shop" gets the
    // default kind. Pass the name in upper case.
    const auto found = m_LocationOverrides.find(location);
    return found == m_LocationOverrides.end() ? m_AgeGateChallengeType : found->second;
}

} // namespace OrvikStudios::AgeGates::Configurations

namespace OrvikStudios::AgeGates::Initialization {

namespace {

struct InitializerState {
    std::shared_ptr<Configurations::AgeGateConfiguration> configuration;
    Event<Configurations::AgeGateConfiguration*> configurationUpdated;
};

// A free function, so that SetConfiguration can build the same callback from its address both to
// add and to remove it.
void RelayUpdate(DynamicConfiguration& configuration) {
    InitializerState& state = PerApp<InitializerState>::Get();
    if (state.configurationUpdated.HasHandlers()) {
        state.configurationUpdated.Raise(dynamic_cast<Configurations::AgeGateConfiguration*>(&configuration));
    }
}

} // namespace

void AgeGateInitializer::OnApplicationLaunch() {
    SetConfiguration(DynamicConfiguration::LoadAsset<Configurations::AgeGateConfiguration>(OVERRIDE_CONFIG_PATH));
}

std::shared_ptr<Configurations::AgeGateConfiguration> AgeGateInitializer::Configuration() {
    // A missing state and a state with no configuration look the same to the caller: both give
    // null.
    const InitializerState* state = PerApp<InitializerState>::Find();
    return state ? state->configuration : nullptr;
}

void AgeGateInitializer::SetConfiguration(std::shared_ptr<Configurations::AgeGateConfiguration> configuration) {
    InitializerState& state = PerApp<InitializerState>::Get();
    // The old configuration is unhooked before it is let go; it may live on with other holders and
    // would still relay its updates. Setting the same object again leaves it hooked once. The swap
    // itself raises no event.
    if (state.configuration) {
        state.configuration->Updated.Remove(Callback<DynamicConfiguration&>(&RelayUpdate));
    }
    state.configuration = std::move(configuration);
    if (state.configuration) {
        state.configuration->Updated.Add(Callback<DynamicConfiguration&>(&RelayUpdate));
    }
}

Event<Configurations::AgeGateConfiguration*>& AgeGateInitializer::ConfigurationUpdated() {
    return PerApp<InitializerState>::Get().configurationUpdated;
}

} // namespace OrvikStudios::AgeGates::Initialization
