#pragma once

#include "worldmap_inhabitants/wishes/wish_bubble_item_display.h"

#include <optional>

/// A requested item's picture, fitted into its bubble and centred there by what it draws: a flower hangs from the
/// foot of its stem and a shoe from its ankle, which would leave them at the bubble's edge.
class CenteredWishItemDisplay : public WishBubbleItemDisplay {
public:
    void RescaleItemToCollider() override;

private:
    std::optional<Vector3> m_AnchorHome;
};
