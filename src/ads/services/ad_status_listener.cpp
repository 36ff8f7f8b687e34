#include "ads/services/ad_status_listener.h"

#include <algorithm>

#include "ads/advertisement_helper.h"
#include "ads/utilities/ad_utils.h"
#include "engine/base/enum_names.h"

namespace Orvik::Advertisements::Services {

std::string AdStatusListener::StatusName(eAdvertisementServiceStatus status) {
    return EnumName(status);
}

AdStatusListener::AdStatusListener(std::string serviceName) {
    m_AdInfo.ServiceName = std::move(serviceName);
}

AdStatusListener::~AdStatusListener() = default;

void AdStatusListener::SendServiceStatus(eAdvertisementServiceStatus status) {
    m_Status = status;
    if (status == eAdvertisementServiceStatus::AD_DISPLAYED) {
        RecordDisplay();
    }
    OnAdStatusReceived.Raise(*this);
}

void AdStatusListener::RecordDisplay() {
    const std::string location = AdvertisementHelper::LocationBeingShown();
    std::list<std::string>& served = m_AdInfo.LocationsServed;
    served.remove(location);
    served.push_front(location);
    m_AdInfo.LastShownLocation = served.front();
    m_AdInfo.LastShownTime = Utilities::AdUtils::GetUnixTimestamp();
    StopAdvertisementTimer();
}

void AdStatusListener::StartAdvertisementTimer(TimerType timerType, float time) {
    // The old tracker is stopped first, so that it cannot report the new one's time-out.
    StopAdvertisementTimer();
    m_AdvertisementServiceTimer = std::make_unique<Utilities::AdvertisementTimerTracker>(time);
    m_AdvertisementServiceTimer->StartTimer(timerType);
}

void AdStatusListener::StopAdvertisementTimer() {
    if (m_AdvertisementServiceTimer) {
        // The tracker may be the one calling us, from its own done callback, so it is kept until the next one.
        m_AdvertisementServiceTimer->StopTimer();
        m_RetiredTimer = std::move(m_AdvertisementServiceTimer);
    }
}

void AdStatusListener::ResumeTimer() {
    if (m_AdvertisementServiceTimer) {
        m_AdvertisementServiceTimer->Resume();
    }
}

} // namespace Orvik::Advertisements::Services
