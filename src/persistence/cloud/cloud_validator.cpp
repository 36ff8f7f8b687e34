/*
 * Runs the exchange that turns the player's ids into a validated session. Validate starts a
 * request once the configuration and the ids are there, and the answer comes back to
 * ValidateSuccess or ValidateError. Success goes through StartSync, which picks a read, a forced
 * sync or neither; errors are retried, put off until the internet returns, or given up. Callers
 * wait in m_OnComplete, which Complete empties when the attempt ends. m_ValidationInProgress keeps
 * a second request from starting while one is open.
 */
#include "persistence/cloud/cloud_validator.h"

#include <algorithm>

#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "persistence/cloud/cloud_reader.h"
#include "persistence/cloud/persistent_data.h"
#include "telemetry/orvik_telemetry.h"

using Invariant::ToString;

namespace {

constexpr std::string_view TAG = CloudSavingLogger::TAG;
constexpr const char* LOCATION = "validation";
/// Ids are short, printable and without blanks.
constexpr size_t MAX_ID_LENGTH = 128;

} // namespace

void CloudValidator::ValidateUser(const Callback<bool>& onComplete) {
    if (m_Session.isUserValidated) {
        onComplete(true);
        return;
    }
    if (onComplete) {
        // Added before Validate, which can fail at once and answer the waiting callbacks before it
        // returns.
        m_OnComplete.Add(onComplete);
    }
    Validate();
}

void CloudValidator::OnConfigurationReceived() {
    // Only the first configuration starts an attempt. Whichever of configuration and identity
    // comes first is stopped by CanValidate; the later one can get through.
    if (!std::exchange(m_ConfigurationFileReceived, true)) {
        Validate();
    }
}

void CloudValidator::OnIdentityLoaded() {
    m_PersistentDataLoaded = true;
    Validate();
}

bool CloudValidator::ResumeIfWaiting() {
    // Clears the flag as it reads it, so one return of the internet starts one attempt.
    // ValidateError sets it again if that attempt is cut off too.
    if (!std::exchange(m_ValidateUserOnInternetReturn, false)) {
        return false;
    }
    Validate();
    return true;
}

void CloudValidator::Validate() {
    m_Session.logger.Log("Attempting to validate user...");
    m_Retry.Forget();
    if (m_ValidationInProgress) {
        m_Session.logger.Log("Validate user in progress. Appending callbacks...");
        // The callbacks stay in m_OnComplete and get the result of the request that is already
        // open.
        return;
    }
    if (!CanValidate()) {
        LogObstacles();
        Complete(false);
        return;
    }
    // Set before the request, so that an answer arriving within the call would find it set and
    // clear it for good.
    m_ValidationInProgress = true;
    const CloudConfiguration& configuration = *m_Session.configuration;
    CloudRequest::Validate(configuration.TargetUrl(), PersistentData::PublicId(), PersistentData::PrivateId(),
                           configuration.AccountTable(), configuration.DistributeNewIDs(),
                           {this, &CloudValidator::ValidateSuccess}, {this, &CloudValidator::ValidateError});
}

// Without a public id, the ACTIVE flag must be set: a private id alone, with the flag down, does
// not start a request. A player whom the server has refused stays refused for the run.
bool CloudValidator::CanValidate() const {
    // The order matters: the configuration is used only after it is known to have been received.
    const bool isEnabled = m_ConfigurationFileReceived && m_Session.configuration->Enabled();
    const bool hasIds = m_PersistentDataLoaded && !PersistentData::PrivateId().empty() &&
                        (!PersistentData::PublicId().empty() || CloudFlags::Get(CloudFlags::ACTIVE));
    return isEnabled && hasIds && !m_Session.isUserValidated && !m_IsRefused;
}

void CloudValidator::LogObstacles() const {
    std::string report = "Unable to validate user due to one of the following being false.";
    const auto add = [&report](std::string_view condition, bool holds) {
        report += fmt::format("\n{}: {}", condition, ToString(holds));
    };
    add("User is unvalidated", !m_Session.isUserValidated);
    add("Configuration file has been received from the server", m_ConfigurationFileReceived);
    add("Persistent data (user data) has finished loading", m_PersistentDataLoaded);
    add("Validation is not in-progress", !m_IsRefused);
    add("Configuration instance is not null", m_Session.configuration != nullptr);
    // The report is also written while the configuration has yet to come, so the pointer is
    // checked here.
    if (m_Session.configuration) {
        add("CloudSaving configuration is enabled", m_Session.configuration->Enabled());
    }
    add("Private ID is not null/empty", !PersistentData::PrivateId().empty());
    if (PersistentData::PublicId().empty()) {
        add(fmt::format("No Public ID found and SaveManager key \"{}\"", CloudFlags::ACTIVE),
            CloudFlags::Get(CloudFlags::ACTIVE));
    } else {
        report += "\nPublic ID is not null/empty: true";
    }
    m_Session.logger.Log(report);
}

void CloudValidator::ValidateSuccess(const std::string& publicId) {
    // An answer that arrives while the internet counts as unreachable is handled as a network
    // error, so validation waits for the connection instead of starting a sync.
    if (!m_Session.isInternetReachable) {
        ValidateError(CloudSession::UnreachableError());
        return;
    }
    // Taken for a new id, garbage would part this device from the player's tables for good.
    if (!IsPlausibleId(publicId)) {
        Deorvik::LogWarning(TAG, "-CloudSaving- The account server's answer is not a user ID; validation waits for "
                                 "the next launch.");
        ValidateError({.ErrorMessage = "Not a user ID"});
        return;
    }
    m_ValidationInProgress = false;
    // An empty answer passes IsPlausibleId and is sorted out here. It is a valid reply that grants
    // no id, so it ends the attempt without a retry, and m_IsRefused blocks later ones.
    if (publicId.empty()) {
        m_Session.logger.Log("Validate user success but empty string received from the server. This could indicate "
                             "CloudSaving.DistributeNewIDs is false in the configuration file and this device has no "
                             "pre-existing public ID.");
        m_IsRefused = true;
        Complete(false);
        return;
    }
    m_Session.logger.Log("Validate user success");
    // Set before StartSync, because CloudUploader::SendChangedValues sends nothing until the
    // player is validated. The callbacks come last and find the sync already chosen.
    m_Session.isUserValidated = true;
    StartSync(publicId);
    Complete(true);
}

// Accepts up to 128 characters from '!' to '~'. "ab12-x" passes, while "not found" fails on its
// blank, as does text with line breaks or bytes outside ASCII. An empty answer passes, since it
// has a meaning of its own to ValidateSuccess.
bool CloudValidator::IsPlausibleId(std::string_view answer) {
    return answer.size() <= MAX_ID_LENGTH &&
           std::ranges::all_of(answer, [](char letter) { return letter > ' ' && letter <= '~'; });
}

// Chooses what follows validation. A new id leads to ForceSyncLocalData(true, false). A known id
// leads to a read if none has occurred; if a local change cancelled the read, to
// ForceSyncLocalData(false, true); otherwise nothing is left to do.
void CloudValidator::StartSync(const std::string& publicId) {
    // Compared before SavePublicId below, after which the two would be equal.
    const bool isNewId = publicId != PersistentData::PublicId();
    Deorvik::LogFormat(TAG, "-CloudSaving- User ID is {}: {} Matching private ID is: {}", isNewId ? "new" : "NOT new",
                       PersistentData::KEPT_OUT_OF_LOG, PersistentData::KEPT_OUT_OF_LOG);
    if (isNewId) {
        // The cloud holds nothing under a new id: this device is the source.
        CloudFlags::Set(CloudFlags::FORCE_SYNC_REQUESTED, true);
        PersistentData::SavePublicId(publicId);
        // Without this the next test would start a read, although the tables of a new id have
        // nothing to give.
        CloudFlags::Set(CloudFlags::READ_HAS_OCCURRED, true);
        m_Session.unreadKeys.ForgetAll();
    }
    if (!CloudFlags::Get(CloudFlags::READ_HAS_OCCURRED)) {
        m_Reader.ReadCloudData();
    } else if (CloudFlags::Get(CloudFlags::FORCE_SYNC_REQUESTED)) {
        OrvikTelemetry::LogEvent("CloudSavingReadCancelled");
        // Cleared before the sync starts, so that one request leads to one sync.
        CloudFlags::Set(CloudFlags::FORCE_SYNC_REQUESTED, false);
        m_Reader.ForceSyncLocalData(isNewId, !isNewId);
    }
}

// The paths that call Retry leave the callbacks waiting while tries remain; the others end the
// attempt with false. The progress flag is cleared first, or the retry would be turned away by
// Validate.
void CloudValidator::ValidateError(const CloudRequestError& error) {
    m_ValidationInProgress = false;
    m_Session.logger.Log(fmt::format("Validate user error occurred. Error message: {}.\nIs network error: {}.\n"
                                     "Is HTTP error: {}. HTTP error code: {}.\nOrvik Internet is reachable: {}",
                                     error.ErrorMessage, ToString(error.IsNetworkError), ToString(error.IsHttpError),
                                     error.ResponseCode, ToString(m_Session.isInternetReachable)));
    if (error.IsNetworkError && m_Session.isInternetReachable) {
        Retry("Re-attempting");
        return;
    }
    if (error.IsClientFault()) {
        if (error.IsTooLarge()) {
            Deorvik::LogError(TAG, "-CloudSaving- Validation user error. URI/Payload too long/large.");
            CloudSession::ReportHttpError(error, LOCATION);
        }
        Retry("Due to HTTP error 400 series re-attempting");
        return;
    }
    if (error.IsServerFault()) {
        CloudSession::HandleServerFault(error, LOCATION);
        m_Session.logger.Log("Unable to re-attempt validate user due HTTP error 500 series. Attempt to validate will "
                             "occur again next app launch.");
    }
    // A network error gets this far when the internet is unreachable. The callers are told false
    // now, and ResumeIfWaiting starts a new attempt later.
    m_ValidateUserOnInternetReturn = error.IsNetworkError;
    Complete(false);
}

void CloudValidator::Retry(std::string_view announcement) {
    if (m_Retry.IsExhausted()) {
        m_Session.logger.Log("Unable to re-attempt validate user due to timeout. Attempt again next app launch.");
        // Once the tries are used up, the callbacks kept through the earlier ones get their answer
        // here.
        Complete(false);
        return;
    }
    m_Retry.Schedule({this, &CloudValidator::Validate});
    m_Session.logger.Log(fmt::format("{} to validate user in {} seconds...", announcement, m_Retry.Delay()));
}

void CloudValidator::Complete(bool isValidated) {
    // The list is emptied before it is raised, so a callback that calls ValidateUser again joins a
    // new list and nobody is answered twice.
    std::exchange(m_OnComplete, {}).RaiseGuarded(isValidated);
}
