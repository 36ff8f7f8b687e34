/*
 * Gives the hub's views their shared behaviour: the current ad, the events that tell how caching
 * ended, and, for the popups, the fetch of one creative. CachedAd chooses a creative by weight,
 * subscribes to the content provider and starts the download. The provider's events reach every
 * waiting view, so an answer counts only if its remote address matches the view's own. The first
 * matching answer ends the wait, and the view then raises success, failure or ClearCache.
 */
#include "network/hub/views/more_orvik_view.h"

#include "engine/base/per_app.h"
#include "input_ui/canvas/oui_button.h"
#include "network/core/creatives/cached_download_request.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/ui/ui_icon.h"

namespace Orvik::OrvikNetwork::Hub::Services {

namespace {

// Held through PerApp and not in a view, so the last request outlives the view that set it.
struct LastDownload {
    std::shared_ptr<CachedDownloadRequest> request;
};

} // namespace

const CachedDownloadRequest* MoreOrvikView::LastDownloadRequest() {
    // The returned pointer is borrowed: a later SetLastDownloadRequest can release the request
    // behind it.
    const LastDownload* last = PerApp<LastDownload>::Find();
    return last ? last->request.get() : nullptr;
}

void MoreOrvikView::SetLastDownloadRequest(std::shared_ptr<CachedDownloadRequest> request) {
    PerApp<LastDownload>::Get().request = std::move(request);
}

void MoreOrvikView::CachedAd(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {
    m_CachedAd = cachedAd;
}

void MoreOrvikView::SetDownloadButtonStatus(SceneObject* button) {
    // This only ever hides the button. With a store key, or without an ad or app, the button keeps
    // the state it had.
    if (button != nullptr && m_CachedAd && m_CachedAd->App && m_CachedAd->App->StoreKey.empty()) {
        button->SetActive(false);
    }
}

void MoreOrvikView::OnButtonClicked(const TappedIconInfo& metadata) {
    ButtonTapped.Raise(metadata);
}

void MoreOrvikView::BindTap(UIIcon& icon) {
    using OrvikStudios::OrvikUI::IOUIButton;
    using OrvikStudios::OrvikUI::OUIButton;
    OUIButton* button = icon.Owner().GetComponentInChildren<OUIButton>(true);
    if (button == nullptr) {
        return;
    }
    // Bound by method, so that a second layout finds the first binding and keeps one.
    const IOUIButton::ButtonCallback tap(&icon, &UIIcon::OnButtonReleased);
    button->RemoveReleased(tap);
    button->AddReleased(tap);
}

void MoreOrvikView::CacheSuccess() {
    OnCachedAdSuccess.Raise();
}

void MoreOrvikView::CacheFailed() {
    OnCachedAdFailed.Raise();
}

void MoreOrvikView::NoMoreAppsToCache() {
    ClearCache.Raise();
}

void MoreOrvikView::OnDestroy() {
    OnCachedAdFailed.Clear();
    ClearCache.Clear();
    OnCachedAdSuccess.Clear();
    SubjectObserver::OnDestroy();
}

void MoreOrvikCreativeView::CachedAd(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {
    m_CachedAd = cachedAd;
    // Cleared first, so that an ad without a usable creative cannot match the address of the ad
    // before it.
    m_CreativeURI.clear();
    m_CreativeAddress.clear();
    if (cachedAd && cachedAd->App) {
        if (std::optional<ConfigURIs>* set = CreativeSet(*cachedAd->App)) {
            if (const auto chosen = OrvikNetworkCreativesConfiguration::AppMetadata::SetWeightSelectedURI(*set)) {
                m_CreativeURI = *chosen;
                m_CreativeAddress = URIExtensions::BuildAssetURI(*chosen);
            }
        }
    }
    // One check covers a missing ad or app, a missing set and a set that yields no choice.
    if (m_CreativeAddress.empty()) {
        FetchFailed();
        return;
    }
    m_IsWaiting = true;
    // Subscribed before the download starts, so an answer raised during the Download call would
    // still be heard.
    OrvikNetworkContentProvider::DownloadCompleted().Add(this, &MoreOrvikCreativeView::OnDownloadCompleted);
    OrvikNetworkContentProvider::DownloadFailed().Add(this, &MoreOrvikCreativeView::OnDownloadFailed);
    OrvikNetworkContentProvider::Download({m_CreativeAddress}, {});
}

void MoreOrvikCreativeView::BindCreativeButton(OrvikStudios::OrvikUI::OUIButton& creative, UIIcon& icon,
                                               SceneObject& downloadButton, bool hasExternalAddress) {
    m_CreativeIcon = Ref<UIIcon>(&icon);
    // Bound by method, so that a second layout finds the first binding and keeps one.
    const OrvikStudios::OrvikUI::IOUIButton::ButtonCallback tap(this, &MoreOrvikCreativeView::OnCreativeReleased);
    creative.RemoveReleased(tap);
    creative.AddReleased(tap);
    SetDownloadButtonStatus(&downloadButton);
    // Reads the state that SetDownloadButtonStatus has just set: an empty store key hides the
    // button, and the creative then ignores taps unless there is an external address.
    creative.SetInteractable(downloadButton.IsActiveSelf());
    icon.ToggleTouch(false);
    if (hasExternalAddress) {
        creative.SetInteractable(true);
        icon.ToggleTouch(true);
    }
}

void MoreOrvikCreativeView::OnCreativeReleased(OrvikStudios::OrvikUI::IOUIButton& /*button*/) {
    // The creative stands for the icon: a tap on it is a tap on the app.
    m_CreativeIcon->OnIconClicked();
}

void MoreOrvikCreativeView::StopWaiting() {
    m_IsWaiting = false;
    OrvikNetworkContentProvider::DownloadCompleted().Remove(this, &MoreOrvikCreativeView::OnDownloadCompleted);
    OrvikNetworkContentProvider::DownloadFailed().Remove(this, &MoreOrvikCreativeView::OnDownloadFailed);
}

void MoreOrvikCreativeView::OnDownloadCompleted(CachedDownloadRequest& request) {
    // Another view's file finishing is not this view's answer.
    if (!m_IsWaiting || request.RemoteUri() != m_CreativeAddress) {
        return;
    }
    StopWaiting();
    const std::string localPath = request.LocalUri().string();
    // TakeDownload runs only when the local path contains the chosen URI; either refusal counts as
    // a failed fetch.
    if (localPath.find(m_CreativeURI) == std::string::npos || !TakeDownload(localPath)) {
        FetchFailed();
        return;
    }
    // A file served from the cache leaves the last download request as it was.
    if (!request.LoadedFromCache()) {
        SetLastDownloadRequest(OrvikNetworkContentProvider::SharedRequest(request));
    }
    CacheSuccess();
}

void MoreOrvikCreativeView::OnDownloadFailed(CachedDownloadRequest& request) {
    if (!m_IsWaiting || request.RemoteUri() != m_CreativeAddress) {
        return;
    }
    StopWaiting();
    FetchFailed();
}

void MoreOrvikCreativeView::FetchFailed() {
    if (m_CachedAd && m_CachedAd->CurrentServingRequest) {
        auto* campaign = m_CachedAd->CurrentServingRequest;
        // The position is saved before the index is read. Index 0 then raises ClearCache, while an
        // index such as 2 raises the ordinary failure.
        campaign->SaveAppCyclePosition();
        if (campaign->AppIndex() == INITIAL_APP_INDEX) {
            NoMoreAppsToCache();
            return;
        }
    }
    CacheFailed();
}

void MoreOrvikCreativeView::OnDestroy() {
    // The provider's events outlive the view, so its callbacks must go before the view does.
    StopWaiting();
    MoreOrvikView::OnDestroy();
}

} // namespace Orvik::OrvikNetwork::Hub::Services
