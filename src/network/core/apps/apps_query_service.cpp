#include "network/core/apps/apps_query_service.h"

#include "core/singletons/core_services.h"
#include "engine/base/per_app.h"
#include "native/utilities/utils.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace {

/// The maker's other apps on the store, by package id.
struct PackageTable {
    std::map<std::string, std::string> ids = {
        {"com.lumagala.bakery", "BAK"},   {"com.lumagala.garden", "GAR"},    {"com.lumagala.harbour", "HAR"},
        {"com.lumagala.lanterns", "LAN"}, {"com.lumagala.meadow", "MEA"},    {"com.lumagala.orchard", "ORC"},
        {"com.lumagala.picnic", "PIC"},   {"com.lumagala.puppets", "PUP"},   {"com.lumagala.rainbow", "RAI"},
        {"com.lumagala.seaside", "SEA"},  {"com.lumagala.treehouse", "TRE"}, {"com.lumagala.zephyr", "ZEP"},
    };
};

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> parts;
    for (auto part : std::views::split(list, ',')) {
        parts.emplace_back(part.begin(), part.end());
    }
    return parts;
}

} // namespace

std::map<std::string, std::string>& OrvikStudiosAndroidPackageIds::PackageIds() {
    return PerApp<PackageTable>::Get().ids;
}

void AppsQueryInterop::ReadInstalledApps() {
    m_InstalledApps = Utils::GetInstalledApps();
}

std::string AppsQueryService::GetListOfInstalledApps() {
    m_Interop.ReadInstalledApps();
    return QuerySchemeToAppAcronym(OrvikStudiosAndroidPackageIds::PackageIds());
}

std::string AppsQueryService::QuerySchemeToAppAcronym(const std::map<std::string, std::string>& packageMap) const {
    std::vector<std::string> codes;
    for (const std::string& package : SplitList(m_Interop.InstalledApps())) {
        const auto found = packageMap.find(package);
        if (found != packageMap.end() && std::ranges::find(codes, found->second) == codes.end()) {
            codes.push_back(found->second);
        }
    }
    std::string joined;
    for (const std::string& code : codes) {
        joined += joined.empty() ? code : "," + code;
    }
    return joined;
}

bool AppFilter::IsAppInstalled(std::string_view code) {
    if (!CoreServices::Get<IOrvikNetworkService>() || code.empty()) {
        return false;
    }
    const OrvikNetworkUser* user = OrvikNetworkService::User();
    if (!user || user->UserTelemetry.ListOfInstalledApps.empty()) {
        return false;
    }
    const std::vector<std::string> entries = SplitList(user->UserTelemetry.ListOfInstalledApps);
    return std::ranges::find(entries, code) != entries.end();
}
