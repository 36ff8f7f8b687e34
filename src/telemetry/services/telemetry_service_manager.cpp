#include "telemetry/services/telemetry_service_manager.h"

#include "core/values/loose_table.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"

#include <algorithm>

namespace TelemetryServiceManager {

namespace {

constexpr const char* SERVICE_SUFFIX = "TelemetryService";
constexpr const char* SAVE_KEY_PREFIX = "OrvikTelemetryWrapper";

struct Registry {
    Registry() { m_UserProperties.LoadDefaults(); }

    OrderedMap<std::string, std::shared_ptr<TelemetryService>> m_Services;
    ServiceList m_ActiveServices;
    std::vector<std::string> m_ActiveServiceNames;
    bool m_UseAllServices = true;
    UserProperties m_UserProperties;
    Event<TelemetryService&> m_ServiceAdded;
};

Registry& State() {
    return PerApp<Registry>::Get();
}

ServiceList RegisteredServices() {
    ServiceList services;
    for (const auto& [key, service] : State().m_Services) {
        services.push_back(service);
    }
    return services;
}

void Activate(const std::shared_ptr<TelemetryService>& service) {
    ServiceList& active = State().m_ActiveServices;
    if (std::ranges::find(active, service) == active.end()) {
        active.push_back(service);
    }
}

void SetServiceUserProperties(TelemetryService& service) {
    for (const auto& [key, value] : GetUserProperties()) {
        service.SetUserProperty(Strings::ToUpper(key), value);
    }
}

} // namespace

TelemetryService* FindService(const std::string& key) {
    const auto entry = State().m_Services.find(key);
    return entry != State().m_Services.end() ? entry->second.get() : nullptr;
}

void AddService(const std::string& key, const std::shared_ptr<TelemetryService>& service) {
    Registry& state = State();
    service->Initialize(SAVE_KEY_PREFIX);
    state.m_Services[key] = service;
    const auto selectsIt = [&](const std::string& name) { return key.ends_with(name); };
    if (state.m_UseAllServices || std::ranges::any_of(state.m_ActiveServiceNames, selectsIt)) {
        Activate(service);
    }
    SetServiceUserProperties(*service);
    state.m_ServiceAdded.Raise(*service);
}

void RemoveService(const std::string& key) {
    State().m_Services.erase(key);
}

Event<TelemetryService&>& ServiceAdded() {
    return State().m_ServiceAdded;
}

ServiceList ListOfServices() {
    return State().m_ActiveServices;
}

void UpdateActiveServices(std::span<const std::string> activeServices, bool useAllServices) {
    Registry& state = State();
    state.m_UseAllServices = useAllServices;
    state.m_ActiveServiceNames.clear();
    if (useAllServices) {
        state.m_ActiveServices = RegisteredServices();
        return;
    }
    state.m_ActiveServices.clear();
    for (const std::string& entry : activeServices) {
        const std::string name = entry.ends_with(SERVICE_SUFFIX) ? entry : entry + SERVICE_SUFFIX;
        state.m_ActiveServiceNames.push_back(name);
        for (const auto& [key, service] : state.m_Services) {
            if (key.ends_with(name)) {
                Activate(service);
            }
        }
    }
}

void StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    for (const auto& service : RegisteredServices()) {
        service->StartTimedEvent(eventName, parameters);
    }
}

void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters) {
    for (const auto& service : RegisteredServices()) {
        service->EndTimedEvent(eventName, parameters);
    }
}

UserPropertyTable GetUserProperties() {
    return State().m_UserProperties.GetUserProperties();
}

UserPropertyValue GetUserProperty(std::string_view key) {
    return State().m_UserProperties.Get(Strings::ToUpper(key));
}

void SetUserProperty(std::string_view key, const UserPropertyValue& value) {
    State().m_UserProperties.Set(Strings::ToUpper(key), value);
    UpdateUserProperties();
}

void SetUserProperty(std::string_view key, const UserPropertyFunction& value) {
    State().m_UserProperties.Set(Strings::ToUpper(key), value);
    UpdateUserProperties();
}

void SetUserProperties(const LooseTable& properties) {
    for (const auto& [key, value] : properties) {
        if (!value.IsNull()) {
            State().m_UserProperties.Set(Strings::ToUpper(key), value.ToString());
        }
    }
    UpdateUserProperties();
}

void RemoveUserProperty(std::string_view key) {
    const std::string storedKey = Strings::ToUpper(key);
    State().m_UserProperties.Remove(storedKey);
    for (const auto& service : RegisteredServices()) {
        service->RemoveUserProperty(storedKey);
    }
}

void AddUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    for (const auto& service : ListOfServices()) {
        service->AddUserProperty(key, parameters);
    }
}

void AppendUserProperty(const std::string& key, const TelemetryParameters& parameters) {
    for (const auto& service : ListOfServices()) {
        service->AppendUserProperty(key, parameters);
    }
}

void UpdateUserProperties() {
    for (const auto& service : RegisteredServices()) {
        SetServiceUserProperties(*service);
        service->UpdateUserProperties();
    }
}

} // namespace TelemetryServiceManager
