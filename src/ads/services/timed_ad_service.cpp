/*
 * Runs a repeating countdown that preloads an ad. A closed or dismissed ad starts it through
 * OnAdStatusReceived, the UpdateRunner advances it, and when it runs out the preload is requested
 * and its result comes back to OnPreloadComplete. Success raises the ready event and begins a new
 * countdown, while a displayed ad ends the current one. Init has to run after the services are
 * registered, because the status callback reaches only those present at that moment.
 */
#include "ads/services/timed_ad_service.h"

#include "ads/advertisement_helper.h"
#include "ads/debugging/advertisement_console.h"
#include "ads/services/advertisement_status_handler.h"
#include "core/text/invariant.h"
#include "core/timing/update_runner.h"
#include "engine/base/per_app.h"

namespace Orvik::Advertisements::Services {
namespace {

using Status = AdStatusListener::eAdvertisementServiceStatus;
using Console = Debugging::AdvertisementConsole;

struct TimedAdState {
    // At most one countdown is current; null means that none is under way.
    std::unique_ptr<TimedAdService::TimedAd> timedAd;
    // Cleaned-up countdowns may be the ones calling; they go when the next one is cleaned up.
    std::unique_ptr<TimedAdService::TimedAd> retired;
    Event<const std::string&> ready;
};

TimedAdState& State() {
    return PerApp<TimedAdState>::Get();
}

int Interval() {
    return AdvertisementHelper::Configuration().TimedAdInterval();
}

} // namespace

TimedAdService::TimedAd::TimedAd(std::string location)
    : m_Location(std::move(location)), m_AdTimer(static_cast<float>(Interval())) {
    // The done callback and the update subscription are in place before Start, so no part of the
    // countdown goes unheard.
    m_AdTimer.m_OnDone = {this, &TimedAd::Preload};
    m_AdTimer.SetIsHandlingPauseManager(false);
    UpdateRunner::UpdateCallback().Add(this, &TimedAd::OnUpdate);
    m_AdTimer.Start();
    Console::LogServiceResponse(Console::eLevel::INFO, "Timed ad in : " + Invariant::ToString(m_AdTimer.TimeLeft()));
}

TimedAdService::TimedAd::~TimedAd() = default;

// Detaches the countdown from both the timer and the runner, so it can neither advance nor preload
// again. The flag makes repeated calls harmless and also tells Preload not to restart.
void TimedAdService::TimedAd::CleanUp() {
    if (m_IsCleanedUp) {
        return;
    }
    m_IsCleanedUp = true;
    m_AdTimer.m_OnDone = nullptr;
    m_AdTimer.Stop();
    UpdateRunner::UpdateCallback().Remove(this, &TimedAd::OnUpdate);
}

void TimedAdService::TimedAd::OnUpdate() {
    m_AdTimer.Update();
}

void TimedAdService::TimedAd::Preload() {
    // The preload may clean up this countdown before it returns, so the location is copied and the
    // reference taken beforehand. On an immediate success the countdown is already marked as
    // cleaned up and stays stopped; on a failure or a later answer it starts again below.
    const Ref<TimedAd> self(this);
    const std::string location = m_Location;
    TimedAdService::PreloadAdvertisement(location);
    // A preload that answers at once may already have replaced this countdown.
    if (self && !m_IsCleanedUp) {
        m_AdTimer.Start();
    }
}

Event<const std::string&>& TimedAdService::TimedAdReady() {
    return State().ready;
}

TimedAdService::TimedAd* TimedAdService::Pending() {
    return State().timedAd.get();
}

void TimedAdService::Init() {
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(AdStatusListener::Callback(&OnAdStatusReceived));
}

void TimedAdService::OnAdStatusReceived(AdStatusListener& listener) {
    switch (listener.Status()) {
    case Status::AD_DISPLAYED:
        CleanUpTimedAd();
        break;
    case Status::AD_CLOSED_BY_USER:
    case Status::AD_DISMISSED:
        RequestTimedAd();
        break;
    default:
        break;
    }
}

void TimedAdService::RequestTimedAd() {
    // An interval of 0 or less starts nothing, and as this returns before the clean-up, a
    // countdown already under way is left alone.
    if (Interval() < 1) {
        Console::LogServiceResponse(Console::eLevel::ERROR,
                                    "Timed ad requested with TimedAdInterval as 0, Location: TimedAd");
        return;
    }
    CleanUpTimedAd();
    Console::LogServiceResponse(Console::eLevel::INFO, "Timed ad requested for Location : TimedAd");
    State().timedAd = std::make_unique<TimedAd>(LOCATION_NAME);
}

void TimedAdService::CleanUpTimedAd() {
    TimedAdState& state = State();
    if (state.timedAd) {
        state.timedAd->CleanUp();
        state.retired = std::move(state.timedAd);
    }
    Console::LogServiceResponse(Console::eLevel::WARNING, "Removed old timed ad : TimedAd");
}

void TimedAdService::PreloadAdvertisement(const std::string& location) {
    // The handler is added before the request, since the result may arrive during the call.
    AdvertisementHelper::OnPreloadResult().Add(Callback<bool, const std::string&>(&OnPreloadComplete));
    AdvertisementHelper::PreloadAdvertisement(location, false);
}

void TimedAdService::OnPreloadComplete(bool result, const std::string& location) {
    AdvertisementHelper::OnPreloadResult().Remove(Callback<bool, const std::string&>(&OnPreloadComplete));
    if (result && location == LOCATION_NAME) {
        TimedAdReady().Raise(location);
        Console::LogServiceResponse(Console::eLevel::INFO, "Timed ad ready to display for Location : TimedAd");
        RequestTimedAd();
    }
}

} // namespace Orvik::Advertisements::Services
