#pragma once

#include "engine/base/event.h"
#include "engine/base/type_name.h"
#include "telemetry/services/telemetry_service.h"

#include <memory>
#include <span>

class LooseTable;

/// The registry of telemetry services, and the user properties they share. Events go to the active services only;
/// properties and timed events go to all.
namespace TelemetryServiceManager {

using ServiceList = std::vector<std::shared_ptr<TelemetryService>>;

// A service's key is its class name.
TelemetryService* FindService(const std::string& key);
void AddService(const std::string& key, const std::shared_ptr<TelemetryService>& service);
void RemoveService(const std::string& key);

template <class T>
T* GetService() {
    return dynamic_cast<T*>(FindService(TypeName<T>()));
}

/// The one service of that class, which is made on the first call.
template <class T>
T& CreateService() {
    if (TelemetryService* service = FindService(TypeName<T>())) {
        return dynamic_cast<T&>(*service);
    }
    const auto service = std::make_shared<T>();
    AddService(TypeName<T>(), service);
    return *service;
}

/// An active service stays active until the next `UpdateActiveServices`.
template <class T>
void DestroyService() {
    RemoveService(TypeName<T>());
}

Event<TelemetryService&>& ServiceAdded();
/// A copy of the active services, since calling one may change the list.
ServiceList ListOfServices();
/// A name selects the services whose keys end with it and "TelemetryService", also those made later.
void UpdateActiveServices(std::span<const std::string> activeServices, bool useAllServices);

void StartTimedEvent(const std::string& eventName, const TelemetryParameters& parameters);
void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters);

UserPropertyTable GetUserProperties();
UserPropertyValue GetUserProperty(std::string_view key);
void SetUserProperty(std::string_view key, const UserPropertyValue& value);
void SetUserProperty(std::string_view key, const UserPropertyFunction& value);
/// Null values are skipped.
void SetUserProperties(const LooseTable& properties);
void RemoveUserProperty(std::string_view key);
void AddUserProperty(const std::string& key, const TelemetryParameters& parameters);
void AppendUserProperty(const std::string& key, const TelemetryParameters& parameters);
void UpdateUserProperties();

} // namespace TelemetryServiceManager
