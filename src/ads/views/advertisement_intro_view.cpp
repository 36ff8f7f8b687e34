/*
 * Makes one ad attempt and always leaves through the same exit. On opening, the view subscribes to
 * ad statuses and preload results, asks for a preload and starts a time-out. A good preload shows
 * the ad; a failure, the ad's end or the time-out leads to GoToNextScene. That method latches
 * m_IsLeaving and starts a routine, which waits until the flow manager is idle before it triggers
 * m_ActionKey.
 */
#include "ads/views/advertisement_intro_view.h"

#include "ads/advertisement_helper.h"
#include "ads/services/advertisement_status_handler.h"
#include "ads/wrappers/advertisement_location_name.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"

namespace Orvik::Advertisements::Views {
namespace {

using Status = Services::AdStatusListener::eAdvertisementServiceStatus;
constexpr const char* LOCATION = AdvertisementLocationName::INTRO_VIDEO;

} // namespace

void AdvertisementIntroView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_ActionKey", m_ActionKey);
    fields.AddMethod("GoToNextSceneClose", this, &AdvertisementIntroView::GoToNextSceneClose);
    fields.AddMethod("StopTimer", this, &AdvertisementIntroView::StopTimer);
}

void AdvertisementIntroView::OnViewOpened() {
    View::OnViewOpened();
    if (!AdvertisementHelper::CanShowAdvertisement(LOCATION, false)) {
        GoToNextScene();
        return;
    }
    Services::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(
        {this, &AdvertisementIntroView::OnAdstatusReceived});
    AdvertisementHelper::OnPreloadResult().Add(this, &AdvertisementIntroView::PreloadResult);
    AdvertisementHelper::PreloadAdvertisement(LOCATION, false);
    // A preload that fails before the call returns has already run GoToNextScene, so the time-out
    // it stopped must not be started again.
    if (m_IsLeaving) {
        return;
    }
    m_TimeoutTimer.m_OnDone = {this, &AdvertisementIntroView::GoToNextScene};
    m_TimeoutTimer.Start(static_cast<float>(AdvertisementHelper::IntroAdvertisementTimeOutTime()));
}

void AdvertisementIntroView::OnUpdate() {
    View::OnUpdate();
    // Time spent paused does not count towards the time-out.
    if (!PauseManager::IsPaused()) {
        m_TimeoutTimer.Update();
    }
}

// A failure counts only when its location contains this view's, so a failed preload for another
// place does not end the wait.
void AdvertisementIntroView::PreloadResult(bool success, const std::string& location) {
    if (success) {
        AdvertisementHelper::ShowAdvertisement(LOCATION, 0.0f, "", false);
    } else if (location.find(LOCATION) != std::string::npos) {
        GoToNextScene();
    }
}

void AdvertisementIntroView::OnAdstatusReceived(Services::AdStatusListener& listener) {
    switch (listener.Status()) {
    case Status::AD_DISPLAYED:
        // The time-out covers only the wait for the ad; once the ad is up, its end moves the view
        // on.
        m_TimeoutTimer.Stop();
        break;
    case Status::AD_CLOSED_BY_USER:
    case Status::AD_DISMISSED:
        GoToNextScene();
        break;
    case Status::AD_DISPLAY_FAILED:
        PreloadResult(false, listener.AdInfo().LastShownLocation);
        break;
    case Status::AD_PAUSED:
        OnInterstitialClick();
        break;
    default:
        break;
    }
}

void AdvertisementIntroView::OnInterstitialClick() {
    m_TimeoutTimer.Stop();
}

void AdvertisementIntroView::GoToNextScene() {
    // The time-out, a failed preload and the ad's end may all arrive; the view leaves once.
    if (m_IsLeaving) {
        return;
    }
    m_IsLeaving = true;
    m_TimeoutTimer.Stop();
    AdvertisementHelper::OnPreloadResult().Remove(this, &AdvertisementIntroView::PreloadResult);
    StartRoutine(WaitThenGoOn());
}

// Statuses can still arrive during the wait, as the callbacks stay registered until it ends;
// GoToNextScene then returns at once.
Routine AdvertisementIntroView::WaitThenGoOn() {
    co_await Until([] { return !FlowManager::Instance().IsBusy(); });
    Services::AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(
        {this, &AdvertisementIntroView::OnAdstatusReceived});
    FlowManager::Instance().TriggerAction(m_ActionKey, nullptr, {}, eSceneLoadMode::Additive);
}

void AdvertisementIntroView::OnDestroy() {
    // The view can be destroyed before it has left, so both subscriptions are dropped here too and
    // cannot point at a dead object.
    AdvertisementHelper::OnPreloadResult().Remove(this, &AdvertisementIntroView::PreloadResult);
    Services::AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(
        {this, &AdvertisementIntroView::OnAdstatusReceived});
    View::OnDestroy();
}

} // namespace Orvik::Advertisements::Views
