#pragma once

#include <cstdint>

#include "core/values/loose_table.h"
#include "network/cross_promo/cross_promo_ui.h"

namespace Orvik::CrossPromo {

/// The rules of one place that shows the drawer, and how often it did so in this run.
class CrossPromoLocation {
public:
    enum class FrequencyType : int32_t { LAUNCHES = 0, GAME_LOOPS = 1 };
    using eScreenPosition = CrossPromoUI::eScreenPosition;

    /// Without a table: enabled, hidden for the first two counts, open at every count after.
    explicit CrossPromoLocation(const TablePtr& table = nullptr);

    bool Enabled() const { return m_Enabled; }
    int SkipUntilSessionCount() const { return m_SkipUntilSessionCount; }
    FrequencyType FrequencyCountType() const { return m_FrequencyCountType; }
    int TrayClosedUntilCount() const { return m_TrayClosedUntilCount; }
    int TrayHiddenUntilCount() const { return m_TrayHiddenUntilCount; }
    int TrayOpenFrequency() const { return m_TrayOpenFrequency; }
    int MaxCountOpen() const { return m_MaxCountOpen; }
    int MaxCountAvailable() const { return m_MaxCountAvailable; }
    bool AllowTrayToClose() const { return m_AllowTrayToClose; }
    eScreenPosition TrayOrientation() const { return m_TrayOrientation; }

    int CurrentCountTrayStartedOpen = 0;
    int CurrentCountTrayWasAvailable = 0;

    bool TrayIsAvailable() const;
    bool TrayCanStartOpen() const;

private:
    bool m_Enabled = true;
    int m_SkipUntilSessionCount = 0;
    FrequencyType m_FrequencyCountType = FrequencyType::LAUNCHES;
    int m_TrayClosedUntilCount = 0;
    int m_TrayHiddenUntilCount = 2;
    int m_TrayOpenFrequency = 1;
    int m_MaxCountOpen = 0;
    int m_MaxCountAvailable = 0;
    bool m_AllowTrayToClose = false;
    eScreenPosition m_TrayOrientation = eScreenPosition::BOTTOM;
};

} // namespace Orvik::CrossPromo
