/*
 * Holds the gate's tunable values with their defaults and file keys, and the access point to the
 * configuration in use. Values start at the defaults, a file load overwrites them, and the setters
 * change them one at a time. Readers can take the current object from AgeGateInitializer after
 * launch, ask it for the kind of a location, and subscribe to ConfigurationUpdated to learn of
 * later changes.
 */
#pragma once

#include "persistence/configuration/filterable_configuration.h"
#include "settings/age_gates/age_gate_types.h"

#include <map>
#include <memory>
#include <vector>

namespace OrvikStudios::AgeGates::Configurations {

/// The gate's tunable values, under the configuration key "AgeGate".
class AgeGateConfiguration : public SwrveDynamicConfiguration {
public:
    // Used twice: as the initial member values and as the fallback for a key missing from a loaded
    // file.
    struct Defaults {
        static constexpr int MAXIMUM_AGE = 114;
        static constexpr int MINIMUM_AGE = 0;
        static constexpr bool SHOW_CLOSE_BUTTON = true;
        static constexpr float AGE_ENTERED_DELAY = 0.0f;
        static constexpr bool FULL_SCREEN_CLOSE_BUTTON_ENABLED = true;
        static constexpr eChallengeType AGE_GATE_CHALLENGE_TYPE = eChallengeType::DEFAULT;
        static constexpr bool SHOW_ESRB_LOGO_IN_EXIT_GATE = true;
        /// One shared list: a file that names pictures replaces it, never changes it.
        static const std::shared_ptr<const std::vector<std::string>> EXIT_GATE_IMAGES;
    };

    struct Keys {
        static constexpr std::string_view MAXIMUM_AGE = "MaximumAge";
        static constexpr std::string_view MINIMUM_AGE = "MinimumAge";
        static constexpr std::string_view SHOW_CLOSE_BUTTON = "ShowCloseButton";
        static constexpr std::string_view AGE_ENTERED_DELAY = "AgeEnteredDelay";
        static constexpr std::string_view FULL_SCREEN_CLOSE_BUTTON_ENABLED = "FullScreenCloseButtonEnabled";
        static constexpr std::string_view DEFAULT_AGE_GATE_CHALLENGE_TYPE = "DefaultAgeGateChallengeType";
        static constexpr std::string_view SHOW_ESRB_LOGO_IN_EXIT_GATE = "ShowESRBLogoInExitGate";
        static constexpr std::string_view EXIT_GATE_IMAGES = "ExitGateImages";
        static constexpr std::string_view AGE_GATE_OVERRIDES = "AgeGateOverrides";
        // This key and the next are read from the objects inside the AgeGateOverrides list, not
        // from the top level.
        static constexpr std::string_view LOCATION = "Location";
        static constexpr std::string_view OVERRIDE_CHALLENGE_TYPE = "OverrideChallengeType";
    };

    [[nodiscard]] std::string Key() const override { return "AgeGate"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] int MaximumAge() const { return m_MaximumAge; }
    void SetMaximumAge(int age) { m_MaximumAge = age; }
    [[nodiscard]] int MinimumAge() const { return m_MinimumAge; }
    // Stored without a comparison to the maximum; the caller keeps the two in order.
    void SetMinimumAge(int age) { m_MinimumAge = age; }
    [[nodiscard]] bool ShowCloseButton() const { return m_ShowCloseButton; }
    void SetShowCloseButton(bool isShown) { m_ShowCloseButton = isShown; }
    [[nodiscard]] float AgeEnteredDelay() const { return m_AgeEnteredDelay; }
    void SetAgeEnteredDelay(float seconds) { m_AgeEnteredDelay = seconds; }
    [[nodiscard]] bool FullScreenCloseButtonEnabled() const { return m_FullScreenCloseButtonEnabled; }
    void SetFullScreenCloseButtonEnabled(bool isEnabled) { m_FullScreenCloseButtonEnabled = isEnabled; }
    [[nodiscard]] eChallengeType AgeGateChallengeType() const { return m_AgeGateChallengeType; }
    void SetAgeGateChallengeType(eChallengeType type) { m_AgeGateChallengeType = type; }
    [[nodiscard]] bool ShowESRBLogoInExitGate() const { return m_ShowESRBLogoInExitGate; }
    void SetShowESRBLogoInExitGate(bool isShown) { m_ShowESRBLogoInExitGate = isShown; }
    // The reference points into the current list. A load or SetExitGateImages can release that
    // list, so copy what must outlast an update.
    [[nodiscard]] const std::vector<std::string>& ExitGateImages() const { return *m_ExitGateImages; }
    void SetExitGateImages(std::vector<std::string> images);
    /// The kind of that exact location, else the default kind.
    [[nodiscard]] eChallengeType GetLocationOverride(std::string_view location) const;

private:
    // Called at the end of a load. Entries lacking a location or a kind are logged and skipped, so
    // one bad entry does not cost the others.
    void LoadOverrides(const Boxed& overrides);

    int m_MaximumAge = Defaults::MAXIMUM_AGE;
    int m_MinimumAge = Defaults::MINIMUM_AGE;
    bool m_ShowCloseButton = Defaults::SHOW_CLOSE_BUTTON;
    float m_AgeEnteredDelay = Defaults::AGE_ENTERED_DELAY;
    bool m_FullScreenCloseButtonEnabled = Defaults::FULL_SCREEN_CLOSE_BUTTON_ENABLED;
    eChallengeType m_AgeGateChallengeType = Defaults::AGE_GATE_CHALLENGE_TYPE;
    bool m_ShowESRBLogoInExitGate = Defaults::SHOW_ESRB_LOGO_IN_EXIT_GATE;
    // The getter dereferences this without a test, so it must point at a list, empty or not.
    std::shared_ptr<const std::vector<std::string>> m_ExitGateImages = Defaults::EXIT_GATE_IMAGES;
    // Keys are upper-case place names as loaded. The std::less<> comparator lets find take a
    // string_view without building a string first.
    std::map<std::string, eChallengeType, std::less<>> m_LocationOverrides;
};

} // namespace OrvikStudios::AgeGates::Configurations

namespace OrvikStudios::AgeGates::Initialization {

/// Loads the "AgeGate" configuration as the application launches, and relays its updates.
class AgeGateInitializer {
public:
    static constexpr std::string_view OVERRIDE_CONFIG_PATH = "DynamicConfigs/AgeGate";

    static void OnApplicationLaunch();
    /// Null before launch.
    [[nodiscard]] static std::shared_ptr<Configurations::AgeGateConfiguration> Configuration();
    // Accepts null, which leaves no configuration and no relay. Handlers of ConfigurationUpdated
    // are kept across the change.
    static void SetConfiguration(std::shared_ptr<Configurations::AgeGateConfiguration> configuration);
    /// Null for an update that is not of the gate's configuration.
    static Event<Configurations::AgeGateConfiguration*>& ConfigurationUpdated();
};

} // namespace OrvikStudios::AgeGates::Initialization
