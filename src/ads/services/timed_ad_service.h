#pragma once

#include "ads/services/ad_status_listener.h"
#include "core/timing/timer.h"

#include <memory>
#include <string>

namespace Orvik::Advertisements::Services {

/// Once an ad has been closed, preloads "TimedAd" every interval until the next ad is displayed. Whoever listens to
/// `TimedAdReady` decides whether to show it.
class TimedAdService {
public:
    static constexpr const char* LOCATION_NAME = "TimedAd";

    /// A countdown of the configured interval, in game time, that preloads when it runs out and starts again.
    class TimedAd : public Referable {
    public:
        explicit TimedAd(std::string location);
        ~TimedAd() override;

        const std::string& Location() const { return m_Location; }
        const Timer& AdTimer() const { return m_AdTimer; }
        void CleanUp();

    private:
        void OnUpdate();
        void Preload();

        std::string m_Location;
        Timer m_AdTimer;
        bool m_IsCleanedUp = false;
    };

    static Event<const std::string&>& TimedAdReady();

    static void Init();
    static void RequestTimedAd();
    static void CleanUpTimedAd();
    static void PreloadAdvertisement(const std::string& location);
    static void OnPreloadComplete(bool result, const std::string& location);
    static void OnAdStatusReceived(AdStatusListener& listener);
    /// The countdown under way, or null.
    static TimedAd* Pending();
};

} // namespace Orvik::Advertisements::Services
