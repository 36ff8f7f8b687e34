#include "persistence/cloud/cloud_session.h"

#include "core/logging/deorvik.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"

bool CloudFlags::Get(std::string_view flag) {
    return SaveManager::Instance().Load(flag, false);
}

void CloudFlags::Set(std::string_view flag, bool value) {
    SaveManager::Instance().Save(flag, value);
}

void CloudSavingLogger::Log(std::string_view message) const {
    if (m_DisplayLogs) {
        Deorvik::Log(TAG, message);
    }
}

void CloudRetryTimer::Schedule(const Callback<>& attempt) {
    if (m_Timer.IsStarted() && !m_Timer.IsDone()) {
        return;
    }
    m_Delay = std::min(m_Delay + TIME_BETWEEN_REQUEST_ATTEMPTS, MAX_REQUEST_ATTEMPT_TIME);
    m_Timer.m_OnDone = attempt;
    m_Timer.Start(m_Delay);
}

CloudRequestError CloudSession::UnreachableError() {
    return {.ErrorMessage = "Unreachable Internet", .IsNetworkError = true, .ResponseCode = 200};
}

void CloudSession::ReportHttpError(const CloudRequestError& error, const std::string& location) {
    OrvikTelemetry::LogEvent("CloudSavingHttpError",
                             {{"http_error_code", std::to_string(error.ResponseCode)}, {"location", location}});
}

void CloudSession::HandleServerFault(const CloudRequestError& error, const std::string& location) {
    CloudFlags::Set(CloudFlags::SEND_LOCAL_DATA_ON_LAUNCH, true);
    ReportHttpError(error, location);
}
