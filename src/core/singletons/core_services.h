#pragma once

#include "core/singletons/service_locator.h"
#include "engine/base/per_app.h"

/// The services that modules publish behind their interfaces.
namespace CoreServices {

template <class T>
void Set(const Boxed& service) {
    PerApp<ServiceLocator>::Get().Set<T>(service);
}

/// Null until the service's module has started.
template <class T>
T* Get() {
    const ServiceLocator* services = PerApp<ServiceLocator>::Find();
    return services ? services->Get<T>() : nullptr;
}

} // namespace CoreServices
