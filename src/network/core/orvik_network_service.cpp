#include "network/core/orvik_network_service.h"

#include "engine/base/per_app.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/core/apps/app_distributor.h"
#include "network/core/apps/apps_query_service.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/orvik_network_user.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "persistence/cloud/persistent_data.h"

namespace {

/// What the whole network reaches through the service's accessors.
struct NetworkState {
    std::unique_ptr<OrvikNetworkUser> user;
    std::shared_ptr<OrvikNetworkConfiguration> configuration;
    std::unique_ptr<IAppDistributor> distributor;
};

NetworkState& State() {
    return PerApp<NetworkState>::Get();
}

} // namespace

OrvikNetworkService::OrvikNetworkService() = default;

OrvikNetworkService::~OrvikNetworkService() {
    if (!OrvikInternetReachability::IsInstanceNull()) {
        OrvikInternetReachability::Instance().UnRegisterCallback({this, &OrvikNetworkService::OnInternetStatusChanged});
    }
}

OrvikNetworkUser* OrvikNetworkService::User() {
    const NetworkState* state = PerApp<NetworkState>::Find();
    return state ? state->user.get() : nullptr;
}

OrvikNetworkConfiguration* OrvikNetworkService::Configuration() {
    const NetworkState* state = PerApp<NetworkState>::Find();
    return state ? state->configuration.get() : nullptr;
}

IAppDistributor* OrvikNetworkService::Distributer() {
    const NetworkState* state = PerApp<NetworkState>::Find();
    return state ? state->distributor.get() : nullptr;
}

std::string OrvikNetworkService::GetUserID() {
    return PersistentData::PrivateId();
}

bool OrvikNetworkService::IsNewUUIDCreated() {
    return PersistentData::NewPrivateId();
}

void OrvikNetworkService::LoadProfile() {
    State().user = std::make_unique<OrvikNetworkUser>();
    PersistentData::LoadData({this, &OrvikNetworkService::OnPrivateIdLoaded});
    m_AppsQueryService = std::make_unique<AppsQueryService>();
    State().user->UserTelemetry.ListOfInstalledApps = m_AppsQueryService->GetListOfInstalledApps();
    State().user->OrvikNetworkID = GetUserID();
}

void OrvikNetworkService::OnPrivateIdLoaded() {
    if (OrvikNetworkUser* user = User()) {
        user->UserTelemetry.OrvikIDCreated = PersistentData::NewPrivateId();
    }
}

void OrvikNetworkService::SaveUserData() {
    if (OrvikNetworkUser* user = User()) {
        user->SaveTelemetry();
    }
}

void OrvikNetworkService::Initialize(const std::string& projectID) {
    OrvikInternetReachability::Instance().RegisterCallback({this, &OrvikNetworkService::OnInternetStatusChanged});
    OrvikNetworkUser& user = *User();
    user.InitializeUserTelemetry(projectID);
    user.BuildUserProperties();
    user.LogInitEvents();
    CreateConfig();
    State().distributor = std::make_unique<GooglePlay>();
    LifecycleEventHelper::Init();
}

void OrvikNetworkService::CreateConfig() {
    if (State().configuration) {
        return;
    }
    auto configuration = DynamicConfiguration::Create<OrvikNetworkConfiguration>();
    State().configuration = configuration;
    configuration->ServerResponseReceived.Add(this, &OrvikNetworkService::OnServerResponseReceived);
    configuration->Updated.Add(this, &OrvikNetworkService::OnConfigUpdated);
    configuration->Load();
}

void OrvikNetworkService::OnInternetStatusChanged(bool isReachable) {
    if (isReachable) {
        CreateConfig();
    }
}

void OrvikNetworkService::OnConfigUpdated(DynamicConfiguration& configuration) {
    OrvikNetworkUser* user = User();
    if (!user || !m_AppsQueryService) {
        return;
    }
    user->UserTelemetry.ListOfInstalledApps =
        m_AppsQueryService->QuerySchemeToAppAcronym(OrvikNetworkConfiguration::PackageIdMap());
}

void OrvikNetworkService::OnServerResponseReceived(DynamicConfiguration& configuration) {
    m_IsInitialized = true;
}
