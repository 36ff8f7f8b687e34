#pragma once

#include "persistence/configuration/filterable_configuration.h"

/// Which telemetry services are active, and which modules report their versions.
class OrvikTelemetryWrapperConfiguration : public SwrveDynamicConfiguration {
public:
    struct Defaults {
        static constexpr const char* APP_NAME_LOCALIZATION_KEY = "APP_TITLE";
        static constexpr int TIMER_CUTOFF = 60 * 24 * 60 * 60;
        static constexpr const char* MODULES_USER_PROPERTIES[] = {"AgeGate",          "Analytics",
                                                                  "OrvikSettings",    "OrvikTelemetryWrapper",
                                                                  "com.orvik.abtest", "com.orvik.orviknetwork",
                                                                  "DataServerClient", "RateThisApp"};
    };

    std::string Key() const override { return "Telemetry"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    bool IsConsoleEnabled() const { return m_IsConsoleEnabled; }
    /// It rewrites a file at every event, so no configuration may switch it on in a player's game.
    bool IsEventNameCollectionEnabled() const { return false; }
    bool IsServiceDebuggingEnabled() const { return m_IsServiceDebuggingEnabled; }
    bool IsServiceLoggingEnabled() const { return m_IsServiceLoggingEnabled; }
    bool IsSearchAdAttributesEnabled() const { return m_IsSearchAdAttributesEnabled; }
    const std::string& AppNameLocalizationKey() const { return m_AppNameLocalizationKey; }
    const std::string& EmailRecipient() const { return m_EmailRecipient; }
    /// A timed event of more seconds than this is thrown away.
    int TimerCutoff() const { return m_TimerCutoff; }
    const std::vector<std::string>& ListOfServices() const { return m_ListOfServices; }
    std::vector<std::string> ModulesUserProperties() const;

private:
    bool m_IsConsoleEnabled = false;
    bool m_IsServiceDebuggingEnabled = false;
    bool m_IsServiceLoggingEnabled = false;
    bool m_IsSearchAdAttributesEnabled = false;
    std::string m_AppNameLocalizationKey = Defaults::APP_NAME_LOCALIZATION_KEY;
    std::string m_EmailRecipient;
    int m_TimerCutoff = Defaults::TIMER_CUTOFF;
    std::vector<std::string> m_ListOfServices;
    std::vector<std::string> m_FurtherModules;
};
