#pragma once

#include <list>
#include <memory>
#include <string>

namespace Orvik::Advertisements {
class AdWrapper;
}

namespace Orvik::Advertisements::Services {

class AdStatusListener;

/// One registered ad service: its wrapper and the listener that everyone hears its statuses from.
class AdService {
public:
    /// Where a service has shown ads.
    struct Info {
        /// The most recent first, each once.
        std::list<std::string> LocationsServed = {"DEFAULT"};
        std::string LastShownLocation;
        double LastShownTime = 0.0;
        std::string ServiceName;
    };

    AdService(std::string serviceName, std::shared_ptr<AdWrapper> advertisement,
              std::shared_ptr<AdStatusListener> listener, int priority = 0);

    const std::string& ServiceName() const { return m_ServiceName; }
    int Priority() const { return m_Priority; }
    AdWrapper& Advertisement() const { return *m_Advertisement; }
    AdStatusListener& Listener() const { return *m_AdvertisementStatus; }

private:
    std::string m_ServiceName;
    int m_Priority = 0;
    std::shared_ptr<AdWrapper> m_Advertisement;
    std::shared_ptr<AdStatusListener> m_AdvertisementStatus;
};

} // namespace Orvik::Advertisements::Services
