#pragma once

#include "core/clock/ntp_client.h"
#include "core/extensions/date_time_extensions.h"
#include "persistence/configuration/filterable_configuration.h"

class ValidatedTimeConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr const char* CONFIG_FILENAME = "ValidatedTime";

    struct Keys {
        static constexpr std::string_view ERROR_MARGIN = "ErrorMargin";
        static constexpr std::string_view REFRESH_INTERVAL = "RefreshInterval";
        static constexpr std::string_view TIME_SERVER_HOST = "TimeServerHost";
        static constexpr std::string_view TIME_SERVER_PORT = "TimeServerPort";
    };

    struct Defaults {
        static constexpr TimeSpan ERROR_MARGIN = std::chrono::hours(6);
        static constexpr int REFRESH_INTERVAL = 300;
    };

    /// The sum of the table's "Days", "Hours", "Minutes" and "Seconds"; the default when there is no table.
    static TimeSpan ToTimeSpan(const TablePtr& table, TimeSpan defaultValue);

    std::string Key() const override { return CONFIG_FILENAME; }
    void LoadFromJsonFile(const JSONFile& jsonFile) override;

    /// How long an answer of the time server is trusted.
    TimeSpan ErrorMargin() const { return m_ErrorMargin; }
    /// Seconds between the clock's checks of itself.
    int RefreshInterval() const { return m_RefreshInterval; }
    /// While it is empty, no server is asked.
    const std::string& TimeServerHost() const { return m_TimeServerHost; }
    uint16_t TimeServerPort() const { return m_TimeServerPort; }

private:
    TimeSpan m_ErrorMargin = Defaults::ERROR_MARGIN;
    int m_RefreshInterval = Defaults::REFRESH_INTERVAL;
    std::string m_TimeServerHost;
    uint16_t m_TimeServerPort = NtpClient::DEFAULT_PORT;
};
