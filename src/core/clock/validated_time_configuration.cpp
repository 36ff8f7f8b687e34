/*
 * Reads the clock's settings from a JSON table, with fallbacks for the margin, the interval and
 * the port.
 */
#include "core/clock/validated_time_configuration.h"

#include "core/extensions/hashtable_extensions.h"

using HashtableExtensions::GetValue;

TimeSpan ValidatedTimeConfiguration::ToTimeSpan(const TablePtr& table, TimeSpan defaultValue) {
    if (!table) {
        return defaultValue;
    }
    // The parts simply add up: 1 hour and 30 minutes give 5400 seconds, and so do 90 minutes.
    return std::chrono::days(GetValue<int>(table, "Days")) + std::chrono::hours(GetValue<int>(table, "Hours")) +
           std::chrono::minutes(GetValue<int>(table, "Minutes")) + TimeSpan(GetValue<int>(table, "Seconds"));
}

void ValidatedTimeConfiguration::LoadFromJsonFile(const JSONFile& jsonFile) {
    const TablePtr& values = jsonFile.Values();
    // An empty table changes nothing, so the fields keep their defaults or what an earlier load
    // gave them.
    if (values->empty()) {
        return;
    }
    m_ErrorMargin = ToTimeSpan(GetValue<TablePtr>(values, Keys::ERROR_MARGIN), Defaults::ERROR_MARGIN);
    m_RefreshInterval = GetValue<int>(values, Keys::REFRESH_INTERVAL, Defaults::REFRESH_INTERVAL);
    m_TimeServerHost = GetValue<std::string>(values, Keys::TIME_SERVER_HOST);
    m_TimeServerPort = static_cast<uint16_t>(GetValue<int>(values, Keys::TIME_SERVER_PORT, NtpClient::DEFAULT_PORT));
}
