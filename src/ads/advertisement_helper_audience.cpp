// The order in which services are asked, and the audience rules that apply before ads.

#include <algorithm>

#include "ads/advertisement_helper.h"
#include "ads/advertisement_helper_state.h"
#include "engine/platform/wall_clock.h"
#include "persistence/data_server/data_server_client.h"
#include "persistence/data_server/data_server_client_locale.h"
#include "persistence/save/save_manager.h"
#include "settings/age_gates/age_gate_configuration.h"

namespace Orvik::Advertisements {
namespace {

using Detail::Contains;
using Detail::State;
using PriorityType = Configurations::AdvertisementHelperConfiguration::PriorityType;
using eWarningViewAction = Configurations::AdvertisementAdConfig::eWarningViewAction;

using OrvikStudios::AgeGates::eChallengeType;

} // namespace

// Turns the working list so that the cycle's current service comes first, then moves that service
// to the back if it served the last successful show. With A, B, C and index 1 the list becomes B,
// C, A; if B succeeded last, it becomes C, A, B. The configured order itself is not touched.
void AdvertisementHelper::ReOrderAdServiceList() {
    std::deque<std::string>& queue = State().m_ListOfAdServices;
    // The empty test also keeps zero out of the modulo below.
    if (queue.empty() || Configuration().AdPriorityType() != PriorityType::CYCLE) {
        return;
    }
    // A negative index counts as 0, and one left over from a longer list wraps: index 4 with three
    // services gives 1.
    const size_t turns = static_cast<size_t>(std::max(State().m_AdServiceIndex, 0)) % queue.size();
    std::rotate(queue.begin(), queue.begin() + static_cast<ptrdiff_t>(turns), queue.end());
    if (const Services::AdService* front = GetAdServiceFromName(queue.front());
        front && front->Listener().DidSucceedLastAttempt) {
        // With a single service this rotation changes nothing, so that service is still asked.
        std::rotate(queue.begin(), queue.begin() + 1, queue.end());
    }
}

// Advances the start of the cycle and saves it. ReOrderAdServiceList uses the new index when the
// next request fills its list, so a request under way keeps its order.
void AdvertisementHelper::MoveToNextService() {
    if (Configuration().AdPriorityType() != PriorityType::CYCLE) {
        return;
    }
    int& index = State().m_AdServiceIndex;
    ++index;
    // Testing for at least the size, not for equality, also brings back an index that lies beyond
    // a shortened list. An empty list gives 0.
    if (index >= static_cast<int>(Configuration().AdServices().size())) {
        index = 0;
    }
    SaveManager::Instance().Save(ADVERTISEMENT_INDEX_SAVE_KEY, index);
}

int AdvertisementHelper::GetAdServiceIndex() {
    return State().m_AdServiceIndex;
}

bool AdvertisementHelper::IsUnknownCountryCode(const std::string& countryCode) {
    return countryCode.empty() || DataServerClientLocale::IsUnknownCountryCode(countryCode);
}

// Compares a new country with the last known one and forgets the age answers and attempt counts if
// they differ. An unknown code leaves early, so it neither causes a reset nor overwrites the saved
// country.
void AdvertisementHelper::CheckCountryChange(const std::string& newCountry) {
    if (IsUnknownCountryCode(newCountry)) {
        return;
    }
    SaveManager* save = SaveManager::Find();
    // Compared with the country saved at the last answer, so that a move resets the audience once, not at every
    // later answer of the run.
    const std::string lastCountry = save ? save->Load(LAST_COUNTRY_INITIALIZED, State().m_LastCountryInitialized)
                                         : State().m_LastCountryInitialized;
    // A first known country is recorded without a reset, so answers given before the country was
    // known are kept. A change from US to DE clears them.
    if (!IsUnknownCountryCode(lastCountry) && lastCountry != newCountry) {
        ResetAttemptCount();
        if (save) {
            save->Remove(BIRTH_YEAR_KEY);
            save->Remove(UNDERAGE_KEY);
            save->Remove(WARNING_FREQUENCY);
        }
    }
    if (save) {
        save->Save(LAST_COUNTRY_INITIALIZED, newCountry);
    }
}

int AdvertisementHelper::AdulthoodAge() {
    return Configuration().AdulthoodAge();
}

// Goes by calendar years alone, without month or day. With an adulthood age of 18, someone born in
// 2008 is 17 throughout 2025 and counts as underage, then counts as adult from 1 January 2026.
// Without a saved year the age is 0, so an unanswered gate is treated as underage for any positive
// limit.
bool AdvertisementHelper::IsUnderage() {
    const int currentYear = WallClock::LocalNow().Year();
    const int birthYear = SaveManager::Instance().Load(BIRTH_YEAR_KEY, currentYear);
    return currentYear - birthYear < AdulthoodAge();
}

void AdvertisementHelper::UpdateUnderageStatus() {
    SaveManager::Instance().Save(UNDERAGE_KEY, IsUnderage());
}

bool AdvertisementHelper::CanToggleAdvertisement() {
    if (!HasAdServicesInRegistry() || IsUsing3rdPartySDK()) {
        return false;
    }
    // Being underage blocks the toggle under the AGE challenge alone; under other challenge types
    // the configuration decides.
    if (GetChallengeType() == eChallengeType::AGE && IsUnderage()) {
        return false;
    }
    return Configuration().CanToggleAdvertisement();
}

// Any missing level, whether action, table or country list, gives an empty result rather than an
// error, and entries that are not strings are skipped. The gate check below reads empty as no rule
// of that kind.
std::vector<std::string> AdvertisementHelper::CountriesFilteredByAction(const std::string& action) {
    const Boxed* entry = TableView(Configuration().FilterActions()).Find(action);
    const TablePtr table = entry ? entry->Table() : nullptr;
    const Boxed* countries = table ? TableView(table).Find(FilterActionValues::COUNTRIES) : nullptr;
    std::vector<std::string> codes;
    if (const ListPtr list = countries ? countries->List() : nullptr) {
        for (const Boxed& code : *list) {
            if (const std::string* text = code.TryAs<std::string>()) {
                codes.push_back(*text);
            }
        }
    }
    return codes;
}

// A list of enabled countries wins over the disabled one. With DE enabled, DE passes and FR does
// not, whatever the disabled list says. With no enabled list and DE disabled, FR passes and DE
// does not. With both empty the gate is on everywhere.
bool AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() {
    const std::vector<std::string> enabled = CountriesFilteredByAction(FilterActionKeys::ENABLED_COUNTRIES_ACTION);
    const std::vector<std::string> disabled = CountriesFilteredByAction(FilterActionKeys::DISABLED_COUNTRIES_ACTION);
    const std::string country = DataServerClient::ClientCountryCode();
    if (!enabled.empty()) {
        return Contains(enabled, country);
    }
    return disabled.empty() || !Contains(disabled, country);
}

bool AdvertisementHelper::ShouldShowAdvertisementWarning() {
    const int attempt = IncreaseAttempt();
    const auto& configuration = Configuration();
    if (!configuration.AdvertisementWarningEnabled()) {
        return false;
    }
    // Show once takes precedence, so the frequency is not looked at in this mode.
    if (configuration.AdvertisementWarningShowOnce()) {
        return attempt == 1;
    }
    // A frequency below 1 turns the warning off and keeps zero out of the modulo. With 3, counts
    // 3, 6 and 9 ask for a warning and those between do not.
    const int frequency = configuration.AdvertisementWarningFrequency();
    return frequency >= 1 && attempt % frequency == 0;
}

AdvertisementHelper::eWarningViewAction AdvertisementHelper::GetWarningViewAction() {
    return Configuration().WarningViewAction();
}

// True for the message box alone. The two combined actions have their own checks below, so at most
// one of the three is true for a given configuration.
bool AdvertisementHelper::ShouldShowMessageBox() {
    return GetWarningViewAction() == eWarningViewAction::MESSAGE_BOX;
}

bool AdvertisementHelper::ShouldShowAgeGateAfterMessageBox() {
    return GetWarningViewAction() == eWarningViewAction::MESSAGE_BOX_AGE_GATE;
}

bool AdvertisementHelper::ShouldShowMessageBoxAfterAgeGate() {
    return GetWarningViewAction() == eWarningViewAction::AGE_GATE_MESSAGE_BOX;
}

bool AdvertisementHelper::ShouldExitOnAgeGateFailure() {
    return Configuration().ExitOnAdvertisementAgeGateFail();
}

bool AdvertisementHelper::ShouldRemoveAdvertisementOnAgeGateFail() {
    return Configuration().RemoveAdvertisementOnAgeGateFail();
}

eChallengeType AdvertisementHelper::GetChallengeType() {
    return Configuration().ChallengeType();
}

std::string AdvertisementHelper::GetFlowAction() {
    return GetChallengeType() == eChallengeType::CUSTOM_MIXED_AUDIENCE_GATE ? MIXED_AUDIENCE_AGE_FLOW : AGE_GATE_FLOW;
}

bool AdvertisementHelper::FullScreenCloseButtonEnabled() {
    // The age gate module may have no configuration; its own default then applies, so callers get
    // an answer either way.
    const auto configuration = OrvikStudios::AgeGates::Initialization::AgeGateInitializer::Configuration();
    return configuration ? configuration->FullScreenCloseButtonEnabled()
                         : OrvikStudios::AgeGates::Configurations::AgeGateConfiguration::Defaults::
                               FULL_SCREEN_CLOSE_BUTTON_ENABLED;
}

} // namespace Orvik::Advertisements
