#include "persistence/cloud/cloud_initializer.h"

#include "core/singletons/core_services.h"
#include "persistence/cloud/cloud_saving.h"

void CloudInitializer::InitializeModule() {
    const auto service = std::make_shared<CloudSaving>();
    const auto publish = [this, service] {
        CoreServices::Set<ICloudSaving>(service);
        OnSuccess();
    };
    service->Initialize({this, publish}, {this, [this] { OnFailure(); }});
}

bool CloudInitializer::IsModuleInitialized() const {
    return false;
}
