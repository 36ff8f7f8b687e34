/*
 * Opens a store's product page and asks for a rating in two stores. The Amazon class adds the app
 * id to the query and opens the page directly, while the Apple class first asks a lookup service
 * for the numeric id in a routine that runs on the rating manager. The set of app ids under way is
 * shared between platform and routine: the platform adds an id, the routine takes it out, and a
 * repeated call in between is turned away.
 */
#include "settings/rate_this_app/app_store_platforms.h"

#include "core/logging/deorvik.h"
#include "engine/platform/http.h"
#include "engine/scene/routine.h"
#include "native/utilities/utils.h"

#include <re2/re2.h>

#include <stdexcept>

namespace Orvik::RateThisApp::Distribution {

using OrvikStudios::RateThisApp::RateThisAppManager;
using Parameters = std::vector<std::pair<std::string, std::string>>;

namespace {

/// Looks the app up, opens its page when the answer names it, and lets the app id go in every case.
Routine LookUpAndOpen(std::string lookupUri, std::string baseUri, std::string appIdentifier, Parameters parameters,
                      std::shared_ptr<std::set<std::string>> running) {
    const std::string query = AppDistributionPlatform::ToQueryString(&parameters).value_or("");
    std::shared_ptr<HttpTransfer> transfer = Http::Send({.url = lookupUri + query});
    // The lambda holds its own pointer to the transfer, and the routine's arguments are copies, so
    // both stay valid across the waits.
    co_await Until([transfer] { return transfer->IsDone(); });
    const HttpResponse& response = transfer->Response();
    if (!response.isNetworkError && !response.body.empty()) {
        const std::string trackId = AppleAppStore::FindTrackId(response.body);
        if (!trackId.empty() && !baseUri.empty()) {
            // The lookup's query is reused here: base "B/id", track id 42 and bundle id "a.b" give
            // "B/id42?bundleId=a.b".
            Utils::OpenUrl(baseUri + trackId + query);
            // The id stays marked for this half second too, so a quick second tap doesn't open the
            // page again.
            co_await Seconds(AppleAppStore::PAGE_OPEN_WAIT_SECONDS);
        }
    }
    running->erase(appIdentifier);
}

} // namespace

void AmazonAppStore::OpenProductPage(const std::string& appIdentifier, Parameters parameters) {
    parameters.emplace_back("p", appIdentifier);
    OpenPage(BaseProductPageUri(), parameters);
}

void AmazonAppStore::TriggerRating() {
    ShowPrompt();
}

AppleAppStore::AppleAppStore(std::string baseProductPageUri, std::string lookupUri)
    : AppDistributionPlatform(std::move(baseProductPageUri)),
      m_LookupUri(std::move(lookupUri)),
      m_Running(std::make_shared<std::set<std::string>>()) {}

std::string AppleAppStore::FindTrackId(const std::string& answer) {
    static const RE2 TRACK_ID(R"re("trackId"\s*:\s*(\d+))re");
    std::string digits;
    // Without a match the string stays empty, which the routine takes as "no page"; {"trackId":
    // 42} gives "42".
    RE2::PartialMatch(answer, TRACK_ID, &digits);
    return digits;
}

void AppleAppStore::OpenProductPage(const std::string& appIdentifier, Parameters parameters) {
    if (appIdentifier.empty()) {
        throw std::invalid_argument("appIdentifier");
    }
    if (m_Running->contains(appIdentifier)) {
        Deorvik::LogWarning(RateThisAppManager::LOG_TAG,
                            "Cannot open " + appIdentifier + " product page due to it already opening or being open.");
        return;
    }
    // The lookup service is a setting like the store's own address; without it there is nothing to ask.
    if (m_LookupUri.empty() || RateThisAppManager::IsInstanceNull()) {
        return;
    }
    // Marked before the routine starts, so that the check above already holds during the lookup.
    m_Running->insert(appIdentifier);
    parameters.emplace_back(BUNDLE_ID_PARAMETER, appIdentifier);
    RateThisAppManager::Instance().StartRoutine(
        LookUpAndOpen(m_LookupUri, BaseProductPageUri(), appIdentifier, std::move(parameters), m_Running));
}

void AppleAppStore::TriggerRating() {
    Utils::RequestReview();
}

} // namespace Orvik::RateThisApp::Distribution
