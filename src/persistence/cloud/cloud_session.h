#pragma once

#include <memory>

#include "core/timing/timer.h"
#include "persistence/cloud/cloud_configuration.h"
#include "persistence/cloud/cloud_request.h"
#include "persistence/cloud/cloud_tables.h"
#include "persistence/cloud/cloud_unread_keys.h"

/// The saved flags that carry cloud saving's state from one run to the next.
namespace CloudFlags {

inline constexpr std::string_view READ_HAS_OCCURRED = "CloudSaveReadHasOccurred";
inline constexpr std::string_view FORCE_SYNC_REQUESTED = "CloudSavingForceSyncRequested";
/// After a fault of the server, the next read keeps the local values.
inline constexpr std::string_view SEND_LOCAL_DATA_ON_LAUNCH = "SendLocalCloudDataOnLaunch";
/// Lets a player without a public id be validated. Only an override sets it.
inline constexpr std::string_view ACTIVE = "com.orvik.saving.cloud.CloudSavingActive";

bool Get(std::string_view flag);
void Set(std::string_view flag, bool value);

} // namespace CloudFlags

/// For the details of validation, which are of use only while debugging.
class CloudSavingLogger {
public:
    static constexpr std::string_view TAG = "CloudSaving";

    bool DisplayLogs() const { return m_DisplayLogs; }
    void SetDisplayLogs(bool isOn) { m_DisplayLogs = isOn; }
    void Log(std::string_view message) const;

private:
    bool m_DisplayLogs = false;
};

/// Waits 5, 10, ... 60 seconds between attempts, and then no more in this run.
class CloudRetryTimer {
public:
    static constexpr float TIME_BETWEEN_REQUEST_ATTEMPTS = 5.0f;
    static constexpr float MAX_REQUEST_ATTEMPT_TIME = 60.0f;

    bool IsExhausted() const { return m_Delay >= MAX_REQUEST_ATTEMPT_TIME; }
    float Delay() const { return m_Delay; }

    /// Does nothing while an attempt is already waiting.
    void Schedule(const Callback<>& attempt);
    void Forget() { m_Timer.Stop(); }
    void Update() { m_Timer.Update(); }

private:
    Timer m_Timer;
    float m_Delay = 0.0f;
};

/// What validation, reading and uploading share.
struct CloudSession {
    /// An answer that arrives while the internet counts as unreachable is not believed.
    static CloudRequestError UnreachableError();
    static void ReportHttpError(const CloudRequestError& error, const std::string& location);
    static void HandleServerFault(const CloudRequestError& error, const std::string& location);

    std::shared_ptr<CloudConfiguration> configuration;
    CloudTables tables;
    CloudUnreadKeys unreadKeys;
    CloudSavingLogger logger;
    bool isInternetReachable = false;
    bool isUserValidated = false;
    bool isReading = false;
};
