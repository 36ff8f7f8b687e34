#include "persistence/configuration/filters/os_version_filter.h"

#include <algorithm>

#include "core/logging/deorvik.h"
#include "core/metadata/version_number.h"
#include "native/device/hardware_manager.h"

namespace {

constexpr std::string_view DEBUG_TAG = "OSVersionFilter";
constexpr std::string_view ANY_KEY = "AnyOSVersion";

struct Bound {
    std::string_view key;
    bool (*holds)(std::partial_ordering deviceToTarget);
};

constexpr Bound BOUNDS[] = {
    {"GreaterThan", [](std::partial_ordering order) { return order > 0; }},
    {"GreaterThanOrEqual", [](std::partial_ordering order) { return order >= 0; }},
    {"LessThan", [](std::partial_ordering order) { return order < 0; }},
    {"LessThanOrEqual", [](std::partial_ordering order) { return order <= 0; }},
};

std::optional<VersionNumber> ParseVersion(const std::string& text) {
    return VersionNumber::Parse(text.find('.') == std::string::npos ? text + ".0" : text);
}

/// Unordered, so that every bound fails, when either version cannot be read.
std::partial_ordering Compare(const std::string& device, const std::string& target) {
    if (target.empty()) {
        return std::partial_ordering::unordered;
    }
    const std::optional<VersionNumber> deviceVersion = ParseVersion(device);
    const std::optional<VersionNumber> targetVersion = ParseVersion(target);
    if (!deviceVersion) {
        Deorvik::LogFormat(DEBUG_TAG, "Unable to parse Hardware Manager OS version: {0}", device);
    } else if (!targetVersion) {
        Deorvik::LogFormat(DEBUG_TAG, "Unable to parse target OS version: {0}", target);
    } else {
        return *deviceVersion <=> *targetVersion;
    }
    return std::partial_ordering::unordered;
}

bool IsListed(const ListPtr& versions, const std::string& device) {
    return versions && std::ranges::count(*versions, device, &Boxed::ToString) > 0;
}

} // namespace

bool OSVersionFilter::AreRequirementsMet(const LooseTable& entry) {
    const std::string device = HardwareManager::Instance().GetOSVersion();
    if (entry.Contains(ANY_KEY) && !IsListed(entry.Get(ANY_KEY).List(), device)) {
        return false;
    }
    return std::ranges::all_of(BOUNDS, [&](const Bound& bound) {
        return !entry.Contains(bound.key) || bound.holds(Compare(device, entry.Get(bound.key).ToString()));
    });
}
