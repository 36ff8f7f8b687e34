#pragma once

#include <array>
#include <string>
#include <string_view>

/// The shared properties of the parental gate's telemetry, kept across gates until cleared.
class AgeGateTelemetry {
public:
    static constexpr std::string_view UNKNOWN = "Unknown";
    static constexpr std::string_view NOT_APPLICABLE = "N/A";
    /// What a gate in front of a grown-up area reports where the house ads would name an app or a picture.
    static constexpr std::string_view NOT_CROSS_PROMO = "NotCrossPromo";
    static constexpr std::string_view SETTINGS_APP_NAME = "Settings";
    static constexpr std::array<std::string_view, 12> ATTEMPT_PROPERTIES = {
        "entry_point",    "entry_point_details",    "gate_type", "app_name",      "attempts",
        "attempt_images", "attempt_correct_answer", "hub_type",  "creative_name", "app_currently_installed",
        "duration",       "attempt_result"};

    static void AddProperty(std::string_view key, std::string_view value);
    /// Empty when it was never set.
    [[nodiscard]] static std::string Property(std::string_view key);
    static void ClearProperties();
    static void ClearAgeGateTelemetry() { ClearProperties(); }
    /// Copies the gate value into the next event, "Unknown" when it has none.
    static void AddEventProperty(std::string_view key);
    [[nodiscard]] static bool IsAppInstalled(std::string_view code);
    /// Logs "AttemptGate" with the attempt's properties, "Unknown" for those never set.
    static void AttemptAgeGate();

    /// Every parental gate of the app reports here its opening and closing, the properties it notes and its attempts.
    static void OnApplicationLaunch();

    // A gate in front of a grown-up area opens and closes; the gate times itself.
    static void OpenGate();
    static void CloseGate();
    // A gate in front of a store page, which tells which app and picture led there.
    static void OpenExitGate();
    static void CloseExitGate();
};
