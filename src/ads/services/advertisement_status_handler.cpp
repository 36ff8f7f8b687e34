/*
 * Applies one operation to the services that AdvertisementHelper lists at the time of the call:
 * adding or removing a status callback, searching the shown locations or stopping time-outs. It
 * keeps no state of its own, as the answers and the callbacks live in each service's listener.
 */
#include "ads/services/advertisement_status_handler.h"

#include <algorithm>

#include "ads/advertisement_helper.h"

namespace Orvik::Advertisements::Services {

void AdvertisementStatusHandler::RegisterAdvertisementCallbacks(const AdStatusListener::Callback& callback) {
    for (AdService* service : AdvertisementHelper::RegisteredServices()) {
        service->Listener().OnAdStatusReceived.Remove(callback);
        service->Listener().OnAdStatusReceived.Add(callback);
    }
}

void AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(const AdStatusListener::Callback& callback) {
    for (AdService* service : AdvertisementHelper::RegisteredServices()) {
        service->Listener().OnAdStatusReceived.Remove(callback);
    }
}

bool AdvertisementStatusHandler::DidShowAdAtLocation(const std::string& location,
                                                     const std::vector<std::string>* servicesToCheck) {
    for (AdService* service : AdvertisementHelper::RegisteredServices()) {
        // The null test has to come first, since the later tests dereference the pointer. Names
        // must match exactly, including case.
        const bool isAdmitted = !servicesToCheck || servicesToCheck->empty() ||
                                std::ranges::find(*servicesToCheck, service->ServiceName()) != servicesToCheck->end();
        if (isAdmitted && CheckIfLocationWasServed(location, *service)) {
            return true;
        }
    }
    return false;
}

// The list grows when AD_DISPLAYED is sent, so an ad that was only requested or cached does not
// count as served.
bool AdvertisementStatusHandler::CheckIfLocationWasServed(const std::string& location, const AdService& service) {
    const auto& served = service.Listener().AdInfo().LocationsServed;
    return std::ranges::find(served, location) != served.end();
}

void AdvertisementStatusHandler::StopAdvertisementTimerForAllServices() {
    for (AdService* service : AdvertisementHelper::RegisteredServices()) {
        service->Listener().StopAdvertisementTimer();
    }
}

} // namespace Orvik::Advertisements::Services
