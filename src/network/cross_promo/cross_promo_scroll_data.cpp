/*
 * Rebuilds the scroller's list from the enabled child entries whose app the drawer's configuration
 * knows.
 */
#include "network/cross_promo/cross_promo_scroll_data.h"

#include "engine/scene/scene_object.h"
#include "network/cross_promo/cross_promo_drawer.h"

namespace Orvik::CrossPromo {

void CrossPromoScrollData::RefreshComponentList() {
    // Cleared before the checks, so without a drawer or configuration the list ends up empty and
    // keeps no old entries.
    m_ComponentList.clear();
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    const auto configuration = drawer ? drawer->Configuration() : nullptr;
    if (!configuration) {
        return;
    }
    for (ScrollDataItem* item : Owner().GetComponentsInChildren<ScrollDataItem>()) {
        if (item->IsEnabled() && configuration->Item(item->ItemId())) {
            m_ComponentList.emplace_back(item);
        }
    }
}

} // namespace Orvik::CrossPromo
