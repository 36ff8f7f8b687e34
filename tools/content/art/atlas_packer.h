#pragma once

#include "art/picture.h"

struct Placement {
    size_t page = 0;
    PixelBox box;
};

struct PackedAtlas {
    std::vector<Image> pages;
    /// One for each picture, in their order.
    std::vector<Placement> placements;
};

/// The pixels round each sprite that repeat its edge, so that filtering never reads a neighbour.
constexpr int ATLAS_PADDING = 4;

PackedAtlas PackAtlas(const std::vector<Picture>& pictures);
