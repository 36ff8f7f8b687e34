#include "persistence/configuration/filters/region_filter.h"

#include <algorithm>

#include "persistence/data_server/data_server_client.h"
#include "persistence/data_server/data_server_client_locale.h"

namespace {

bool Holds(const LooseList& list, std::string_view code) {
    return std::ranges::count(list, code, &Boxed::ToString) > 0;
}

} // namespace

bool RegionFilter::AreRequirementsMet(const LooseTable& entry) {
    const ListPtr countries = entry.Get("Countries").List();
    if (!countries) {
        return false;
    }
    if (Holds(*countries, CountryCodes::WILDCARD)) {
        return true;
    }
    const std::string country = DataServerClient::ClientCountryCode();
    if (country == CountryCodes::UNKNOWN || !Holds(*countries, country)) {
        return false;
    }
    const ListPtr regions = entry.Get("Regions").List();
    return !regions || regions->empty() || Holds(*regions, CountryCodes::WILDCARD) ||
           Holds(*regions, DataServerClient::ClientRegionCode());
}
