#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"

class AppsQueryService;
class DynamicConfiguration;
class IAppDistributor;
class OrvikNetworkConfiguration;
class OrvikNetworkUser;

/// The app network inside this game: its player, its configuration and the store distributor.
class IOrvikNetworkService {
public:
    virtual ~IOrvikNetworkService() = default;

    /// Creates the player and fills in its identity.
    virtual void LoadProfile() = 0;
    /// Saves the tracking record now, when a player exists.
    virtual void SaveUserData() = 0;
    virtual void Initialize(const std::string& projectID) = 0;
};

/// Registered under `IOrvikNetworkService` by `OrvikNetworkInitializer`. Its player, configuration and distributor
/// are reached through the static accessors, which are null before their step.
class OrvikNetworkService : public Referable, public IOrvikNetworkService {
public:
    OrvikNetworkService();
    ~OrvikNetworkService() override;

    static OrvikNetworkUser* User();
    static OrvikNetworkConfiguration* Configuration();
    static IAppDistributor* Distributer();
    /// The device's private id, or empty text.
    static std::string GetUserID();
    static bool IsNewUUIDCreated();

    void LoadProfile() override;
    void SaveUserData() override;
    void Initialize(const std::string& projectID) override;

    [[nodiscard]] bool IsInitialized() const { return m_IsInitialized; }
    [[nodiscard]] AppsQueryService* QueryService() const { return m_AppsQueryService.get(); }

private:
    void CreateConfig();
    void OnInternetStatusChanged(bool isReachable);
    void OnConfigUpdated(DynamicConfiguration& configuration);
    void OnServerResponseReceived(DynamicConfiguration& configuration);
    void OnPrivateIdLoaded();

    std::unique_ptr<AppsQueryService> m_AppsQueryService;
    bool m_IsInitialized = false;
};
