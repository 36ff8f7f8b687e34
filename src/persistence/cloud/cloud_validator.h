#pragma once

#include "engine/base/event.h"
#include "persistence/cloud/cloud_session.h"

class CloudReader;

/// Presents the player's ids to the account server, and decides from its answer whose values come first.
class CloudValidator : public Referable {
public:
    CloudValidator(CloudSession& session, CloudReader& reader) : m_Session(session), m_Reader(reader) {}

    /// `onComplete` is called once, when this attempt and its retries are over.
    void ValidateUser(const Callback<bool>& onComplete);
    // Validation needs both.
    void OnConfigurationReceived();
    void OnIdentityLoaded();
    /// False when no validation was waiting for the internet.
    bool ResumeIfWaiting();
    void Update() { m_Retry.Update(); }

private:
    void Validate();
    bool CanValidate() const;
    void LogObstacles() const;
    void ValidateSuccess(const std::string& publicId);
    static bool IsPlausibleId(std::string_view answer);
    void StartSync(const std::string& publicId);
    void ValidateError(const CloudRequestError& error);
    void Retry(std::string_view announcement);
    void Complete(bool isValidated);

    CloudSession& m_Session;
    CloudReader& m_Reader;
    CloudRetryTimer m_Retry;
    Event<bool> m_OnComplete;
    bool m_ConfigurationFileReceived = false;
    bool m_PersistentDataLoaded = false;
    bool m_ValidationInProgress = false;
    /// The server has no id for this player, which will not change in this run.
    bool m_IsRefused = false;
    bool m_ValidateUserOnInternetReturn = false;
};
