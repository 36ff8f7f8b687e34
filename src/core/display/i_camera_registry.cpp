/*
 * Finds the camera registry through two functions supplied by SetFinder and kept per app. Until
 * they are set, Instance throws and IsInstanceNull answers true.
 */
#include "core/display/i_camera_registry.h"

#include "engine/base/per_app.h"

#include <stdexcept>

namespace {

struct CameraRegistryFinder {
    ICameraRegistry::Finder instance = nullptr;
    ICameraRegistry::Probe isInstanceNull = nullptr;
};

const CameraRegistryFinder* SetFinderOrNull() {
    const CameraRegistryFinder* finder = PerApp<CameraRegistryFinder>::Find();
    // A finder set to null counts the same as one never set.
    return finder != nullptr && finder->instance != nullptr ? finder : nullptr;
}

} // namespace

ICameraRegistry& ICameraRegistry::Instance() {
    const CameraRegistryFinder* finder = SetFinderOrNull();
    if (finder == nullptr) {
        throw std::logic_error("No module keeps the cameras");
    }
    return finder->instance();
}

bool ICameraRegistry::IsInstanceNull() {
    const CameraRegistryFinder* finder = SetFinderOrNull();
    // Asks only the probe, because calling instance would make the registry.
    return finder == nullptr || finder->isInstanceNull == nullptr || finder->isInstanceNull();
}

void ICameraRegistry::SetFinder(Finder instance, Probe isInstanceNull) {
    PerApp<CameraRegistryFinder>::Get() = {instance, isInstanceNull};
}
