#pragma once

#include "art/sheet.h"

/// A rendered sprite or texture.
struct Picture {
    std::string name;
    std::string place;
    Image image;
    /// Where the image lies, in pixels from the pivot.
    PixelBox box;
    double pixelsPerUnit = 1;
    bool isStretched = false;
    bool isDrawnShrunk = false;
    bool isReadAtWholeLevels = false;
    bool isDrawnAtSize = false;
};

/// Renders a drawing within its fixed box, or else trimmed to what is visible.
Picture Render(const Drawing& drawing);

/// Renders all drawings at once.
std::vector<Picture> Render(const std::vector<Drawing>& drawings);
