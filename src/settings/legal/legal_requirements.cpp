/*
 * Loads the legal popup's configuration, decides whether the popup is due and remembers what was
 * last shown. InitializeModule has to run first, since ShouldShowPopup answers no without a
 * configuration. SaveLastShown then stores the app version and message key that later calls of
 * ShouldShowPopup compare against.
 */
#include "settings/legal/legal_requirements.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"
#include "native/device/device.h"
#include "native/utilities/utils.h"
#include "persistence/save/save_manager.h"
#include "settings/legal/legal_popup_configuration.h"
#include "telemetry/orvik_telemetry.h"

namespace Orvik::LegalRequirements {

namespace {

struct InitializerState {
    std::shared_ptr<LegalPopupConfiguration> configuration;
};

/// A message counts only once it has been written for the player's language.
bool IsTranslated(const std::string& key) {
    if (key.empty()) {
        return false;
    }
    const auto* service = CoreServices::Get<ILocalizationService>();
    if (!service) {
        return false;
    }
    const std::string text = service->GetText(key, "");
    // The key coming back as its own text also counts as untranslated, so the player is not shown
    // a raw key.
    return !text.empty() && text != key;
}

} // namespace

std::shared_ptr<LegalPopupConfiguration>& LegalRequirementsInitializer::Configuration() {
    return PerApp<InitializerState>::Get().configuration;
}

void LegalRequirementsInitializer::InitializeModule() {
    // Stored before loading, so the shared pointer is already set while Load runs; success is
    // reported only after that.
    Configuration() = DynamicConfiguration::Create<LegalPopupConfiguration>();
    Configuration()->Load();
    OnSuccess();
}

namespace LegalRequirementsManager {

std::string AppVersion() {
    return Utils::GetNativeApplicationVersion();
}

bool ShouldShowPopup() {
    const std::shared_ptr<LegalPopupConfiguration>& configuration = LegalRequirementsInitializer::Configuration();
    if (!configuration) {
        return false;
    }
    // This switch overrides everything below, including Enabled and the saved history. While it is
    // on, internal devices get the popup every time and other devices do not get it at all.
    if (configuration->InternalForceShow()) {
        return Device::IsInternal();
    }
    if (!configuration->Enabled() || !IsTranslated(configuration->MessageKey())) {
        return false;
    }
    SaveManager& save = SaveManager::Instance();
    const std::string lastVersion = save.Load(SaveKeys::LAST_SHOWN_APP_VERSION, std::string());
    const std::string lastKey = save.Load(SaveKeys::LAST_SHOWN_CONFIG_KEY, std::string());
    // Either difference is enough: after a showing in version 1.0 with key A, version 1.1 shows it
    // again, and so does key B in 1.0. On a first run the saved key is empty and the current one
    // is not, so the popup is due.
    return lastVersion != AppVersion() || lastKey != configuration->MessageKey();
}

void SaveLastShown() {
    const std::shared_ptr<LegalPopupConfiguration>& configuration = LegalRequirementsInitializer::Configuration();
    SaveManager& save = SaveManager::Instance();
    save.Save(SaveKeys::LAST_SHOWN_APP_VERSION, AppVersion());
    // Without a configuration an empty key is saved, which differs from any key that reaches the
    // comparison above.
    save.Save(SaveKeys::LAST_SHOWN_CONFIG_KEY, configuration ? configuration->MessageKey() : std::string());
}

} // namespace LegalRequirementsManager

namespace LegalPopupTelemetry {

void LogEvent(std::string_view name, const TelemetryParameters& parameters) {
    OrvikTelemetry::LogEvent(name, parameters);
}

} // namespace LegalPopupTelemetry

} // namespace Orvik::LegalRequirements
