/*
 * Packs pictures into as few passes as their sizes allow, each pass making one page. Every picture
 * becomes a padded cell; BestWidth tries page widths, Arrange places the cells, and PackAtlas
 * copies the placed ones and carries the rest over to the next page.
 */
#include "art/atlas_packer.h"

#include "support/source_error.h"

#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>

namespace {

constexpr int LARGEST_PAGE = 4096;
/// Cells are whole blocks, so that the first smaller mipmaps keep the sprites apart too.
constexpr int BLOCK = 4;

using Cells = std::vector<stbrp_rect>;

int RoundUpToBlock(int pixels) {
    // Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
    return (pixels + BLOCK - 1) / BLOCK * BLOCK;
}

stbrp_rect CellFor(const Picture& picture, size_t index) {
    stbrp_rect cell{};
    // The id leads back to the picture once placed cells have been erased and positions in the
    // list have shifted.
    cell.id = static_cast<int>(index);
    cell.w = RoundUpToBlock(picture.box.width + 2 * ATLAS_PADDING);
    cell.h = RoundUpToBlock(picture.box.height + 2 * ATLAS_PADDING);
    // This also lets PackAtlas's loop end: a cell that passes fits on an empty page of the largest
    // size, so each pass places at least one.
    if (std::max(cell.w, cell.h) > LARGEST_PAGE) {
        throw SourceError(picture.place,
                          fmt::format("\"{}\" is {} x {} pixels, too large for a page of {}", picture.name,
                                      picture.box.width, picture.box.height, LARGEST_PAGE));
    }
    return cell;
}

/// Places the cells that fit on one page, and returns the part of it that they take.
PixelBox Arrange(Cells& cells, int width) {
    // With as many nodes as the page has pixels across, stb_rect_pack need not round widths up.
    // The context points into this vector.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, LARGEST_PAGE, nodes.data(), width);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));
    PixelBox used;
    for (const stbrp_rect& cell : cells) {
        // A cell that found no room has no usable position and must not stretch the page.
        if (cell.was_packed) {
            used.width = std::max(used.width, cell.x + cell.w);
            used.height = std::max(used.height, cell.y + cell.h);
        }
    }
    return used;
}

/// The width of the smallest page that holds all the cells, or of the largest page if none does.
int BestWidth(Cells cells) {
    constexpr int STEP = 128;
    int bestWidth = LARGEST_PAGE;
    int bestArea = LARGEST_PAGE * LARGEST_PAGE;
    for (int width = STEP; width <= LARGEST_PAGE; width += STEP) {
        const PixelBox used = Arrange(cells, width);
        // Compares the area really used, not the width tried. On a tie the narrower width stays,
        // as it came first.
        if (std::ranges::all_of(cells, &stbrp_rect::was_packed) && used.width * used.height < bestArea) {
            bestWidth = width;
            bestArea = used.width * used.height;
        }
    }
    return bestWidth;
}

} // namespace

PackedAtlas PackAtlas(const std::vector<Picture>& pictures) {
    Cells waiting;
    for (size_t index = 0; index < pictures.size(); ++index) {
        waiting.push_back(CellFor(pictures[index], index));
    }
    PackedAtlas atlas;
    atlas.placements.resize(pictures.size());
    while (!waiting.empty()) {
        const PixelBox used = Arrange(waiting, BestWidth(waiting));
        Image page(used.width, used.height);
        for (const stbrp_rect& cell : waiting) {
            if (!cell.was_packed) {
                continue;
            }
            const Image& image = pictures[cell.id].image;
            // Starting at minus the padding puts the picture inside its border; what rounding
            // added falls to the right and bottom.
            Image padded = image.Region({-ATLAS_PADDING, -ATLAS_PADDING, cell.w, cell.h});
            padded.BleedColour(2 * ATLAS_PADDING);
            page.Paste(padded, cell.x, cell.y);
            // The page is appended only after this loop, so the current count of pages is its
            // index. The rectangle leaves out the padding.
            atlas.placements[cell.id] = {
                atlas.pages.size(), {cell.x + ATLAS_PADDING, cell.y + ATLAS_PADDING, image.Width(), image.Height()}};
        }
        atlas.pages.push_back(std::move(page));
        std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    }
    return atlas;
}
