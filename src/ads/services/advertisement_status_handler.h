#pragma once

#include "ads/services/ad_status_listener.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvik::Advertisements::Services {

/// Status callbacks over every registered service, and where they have shown ads.
class AdvertisementStatusHandler {
public:
    /// Only the services registered now get the callback, each once.
    static void RegisterAdvertisementCallbacks(const AdStatusListener::Callback& callback);
    static void UnRegisterAdvertisementCallbacks(const AdStatusListener::Callback& callback);
    /// Some admitted service has shown an ad there; with no names or none, every service is admitted.
    static bool DidShowAdAtLocation(const std::string& location, const std::vector<std::string>* servicesToCheck);
    static bool CheckIfLocationWasServed(const std::string& location, const AdService& service);
    static void StopAdvertisementTimerForAllServices();
};

} // namespace Orvik::Advertisements::Services
