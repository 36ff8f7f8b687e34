/*
 * Reads a location's rules from a configuration table and checks its two caps against the public
 * counters, which other code has to advance.
 */
#include "network/cross_promo/cross_promo_location.h"

#include "core/extensions/hashtable_extensions.h"

namespace Orvik::CrossPromo {

using HashtableExtensions::GetValue;

CrossPromoLocation::CrossPromoLocation(const TablePtr& table) {
    // The member initializers in the header then apply. They equal the fallbacks below, so a
    // changed default has to be changed in both places.
    if (!table) {
        return;
    }
    m_Enabled = GetValue<bool>(table, "Enabled", true);
    m_SkipUntilSessionCount = GetValue<int>(table, "SkipUntilSessionCount", 0);
    m_FrequencyCountType = GetValue<FrequencyType>(table, "FrequencyCountType", FrequencyType::LAUNCHES);
    m_TrayClosedUntilCount = GetValue<int>(table, "TrayClosedUntilCount", 0);
    m_TrayHiddenUntilCount = GetValue<int>(table, "TrayHiddenUntilCount", 2);
    m_TrayOpenFrequency = GetValue<int>(table, "TrayOpenFrequency", 1);
    m_MaxCountOpen = GetValue<int>(table, "MaxCountTrayOpenPerSession", 0);
    m_MaxCountAvailable = GetValue<int>(table, "MaxCountTrayAvailablePerSession", 0);
    m_AllowTrayToClose = GetValue<bool>(table, "AllowTrayToClose", false);
    m_TrayOrientation = GetValue<eScreenPosition>(table, "TrayOrientation", eScreenPosition::BOTTOM);
}

// A maximum of 0 means no limit. With a maximum of 2, counts 0 and 1 pass and 2 does not.
// TrayCanStartOpen follows the same rule.
bool CrossPromoLocation::TrayIsAvailable() const {
    return m_MaxCountAvailable == 0 || CurrentCountTrayWasAvailable < m_MaxCountAvailable;
}

bool CrossPromoLocation::TrayCanStartOpen() const {
    return m_MaxCountOpen == 0 || CurrentCountTrayStartedOpen < m_MaxCountOpen;
}

} // namespace Orvik::CrossPromo
