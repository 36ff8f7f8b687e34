#pragma once

#include "core/startup/module_initializer.h"
#include "core/values/loose_table.h"

#include "telemetry/telemetry_event.h"
#include <memory>

namespace Orvik::LegalRequirements {

class LegalPopupConfiguration;

class LegalRequirementsSettings : public ModuleSettings {};

/// Loads the legal popup's configuration during start-up.
class LegalRequirementsInitializer : public ModuleInitializerOf<LegalRequirementsSettings> {
public:
    /// Empty until the module has started.
    [[nodiscard]] static std::shared_ptr<LegalPopupConfiguration>& Configuration();

protected:
    void InitializeModule() override;
    [[nodiscard]] bool IsModuleInitialized() const override { return true; }
};

/// Whether the legal popup is due, and the record of the last one confirmed.
namespace LegalRequirementsManager {

struct SaveKeys {
    static constexpr std::string_view LAST_SHOWN_APP_VERSION = "LastShownAppVersion";
    static constexpr std::string_view LAST_SHOWN_CONFIG_KEY = "LastShownConfigKey";
};

[[nodiscard]] bool ShouldShowPopup();
void SaveLastShown();
/// The version that the popup is shown once for.
[[nodiscard]] std::string AppVersion();

} // namespace LegalRequirementsManager

namespace LegalPopupTelemetry {

struct Events {
    static constexpr std::string_view POPUP_SHOWN = "LegalPopup.PopupShown";
    static constexpr std::string_view CONFIRM_PRESSED = "LegalPopup.ConfirmPressed";
};

void LogEvent(std::string_view name, const TelemetryParameters& parameters = {});

} // namespace LegalPopupTelemetry

} // namespace Orvik::LegalRequirements
