#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>

class InvalidSignatureException;

/// Reports faults of the save files, the first launch and the kind of install.
namespace SaveManagerTelemetry {

inline constexpr std::string_view FIRST_LAUNCH_EVENT = "FirstLaunch";
inline constexpr const char* FIRST_LAUNCH_DATE_KEY = "FIRST_LAUNCH_DATE";
inline constexpr std::string_view NEW_INSTALL_EVENT = "NewInstall";
inline constexpr std::string_view REINSTALL_EVENT = "ReInstall";
inline constexpr const char* NEW_INSTALL_DATE_KEY = "NEW_INSTALL_DATE";
inline constexpr const char* REINSTALL_DATE_KEY = "REINSTALL_DATE";
inline constexpr std::string_view NEW_INSTALL_KEY = "OrvikNewInstall";
inline constexpr std::string_view ICLOUD_ENABLED = "ICLOUD_ENABLED";

enum class eEventType {
    MISMATCHED_HASH,
    MISMATCHED_LEGACY_HASH,
    HASH_WRITE_EXCEPTION,
    SAVE_FILE_WRITE_EXCEPTION,
    HASH_READ_EXCEPTION,
    SAVE_FILE_READ_EXCEPTION,
    MODULE_UPDATE_SUCCESS,
    MODULE_UPDATE_FAILURE,
    LEGACY_LOADING_FAILURE,
};

void SendEvent(std::string_view logType, eEventType eventType, std::map<std::string, std::string> parameters = {});
void SendException(std::string_view logType, eEventType eventType, const std::exception& exception);
void SendException(std::string_view logType, const InvalidSignatureException& exception);

/// Each logs its event once in the life of an installation.
void SendFirstLaunchEvent();
void LogNewInstall();

// Neither is reported on this platform.
inline void LogException(std::string_view, const std::exception&) {}
inline void LogICloudTelemetry(bool) {}

} // namespace SaveManagerTelemetry
