/*
 * Compares version texts part by part as integers, so that "1.10" ranks above "1.9". The class
 * operators all go through the one comparison function and take their order from the sign of its
 * result.
 */
#include "core/metadata/module_version.h"

#include "core/logging/deorvik.h"
#include "core/text/invariant.h"
#include "engine/base/strings.h"

int ModuleUtility::CompareVersion(std::string_view versionA, std::string_view versionB) {
    std::vector<std::string> partsA = Strings::Split(Strings::Replace(versionA, "_", "."), '.');
    std::vector<std::string> partsB = Strings::Split(Strings::Replace(versionB, "_", "."), '.');
    const size_t count = std::max(partsA.size(), partsB.size());
    // Pads the shorter list, so that "1.2" against "1.2.0" compares 1, 2, 0 with 1, 2, 0 and gives
    // 0.
    partsA.resize(count, "0");
    partsB.resize(count, "0");

    for (size_t i = 0; i < count; ++i) {
        const std::optional<int> a = Invariant::TryParseInt(partsA[i]);
        const std::optional<int> b = Invariant::TryParseInt(partsB[i]);
        if (!a || !b) {
            // Later parts still decide: "1.x.3" against "1.2.4" passes over the second pair and
            // gives -1 from 3 and 4.
            Deorvik::LogWarning(fmt::format("Failure to parse subset of versionA: {0} with subset of versionB: {1}",
                                            partsA[i], partsB[i]));
        } else if (*a != *b) {
            return *a > *b ? 1 : -1;
        }
    }
    return 0;
}

std::weak_ordering ModuleVersion::operator<=>(std::string_view other) const {
    return ModuleUtility::CompareVersion(m_Version, other) <=> 0;
}
