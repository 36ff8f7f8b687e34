#pragma once

#include "worldmap_inhabitants/wishes/centered_wish_item_display.h"

/// The bubble of a wish for something to wear or a hairstyle, in the dressing room and the hair salon. Such a wish's
/// item path is the tray item it is picked from, and its picture is the tray's own: the item drawn from the cast's
/// sprites, in the character's colours, so that the child finds in the tray the very thing the bubble shows.
class WardrobeWishItemDisplay : public CenteredWishItemDisplay {
public:
    static constexpr const char* PICTURE_NAME = "Picture";
    static constexpr const char* ICON_NAME = "Icon";

    void LoadRequestIcon(const RequestPtr& request) override;
};
