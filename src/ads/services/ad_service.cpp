/*
 * Builds a service entry that shares ownership of its wrapper and listener; neither pointer may be
 * null, since the accessors dereference both without a check.
 */
#include "ads/services/ad_service.h"

#include "ads/services/ad_status_listener.h"
#include "ads/wrappers/ad_wrapper.h"

namespace Orvik::Advertisements::Services {

AdService::AdService(std::string serviceName, std::shared_ptr<AdWrapper> advertisement,
                     std::shared_ptr<AdStatusListener> listener, int priority)
    : m_ServiceName(std::move(serviceName)),
      m_Priority(priority),
      m_Advertisement(std::move(advertisement)),
      m_AdvertisementStatus(std::move(listener)) {}

} // namespace Orvik::Advertisements::Services
