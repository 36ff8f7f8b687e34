/*
 * Turns drawings into pictures whose boxes are whole pixels counted from the pivot. A drawing with
 * a fixed box is rendered once at that size; others are measured, rendered with a margin that
 * grows until nothing touches the border, and trimmed. Image and box keep the same size
 * throughout, which the users of a picture rely on.
 */
#include "art/picture.h"

#include "support/parallel.h"
#include "support/source_error.h"

#include <fmt/core.h>

#include <cmath>

namespace {

// Each try takes four times the margin before it: 16, 64, 256 and at last 1024 pixels.
constexpr int FIRST_MARGIN = 16;
constexpr int LAST_MARGIN = 1024;

// Rounds outwards, so that no part of the box is lost. At 2 pixels a unit, x = -1.25 and width = 3
// run from -2.5 to 3.5, which gives left -3 and width 7.
PixelBox ToPixels(const Box& box, double pixelsPerUnit) {
    const int left = static_cast<int>(std::floor(box.x * pixelsPerUnit));
    const int top = static_cast<int>(std::floor(box.y * pixelsPerUnit));
    const int right = static_cast<int>(std::ceil((box.x + box.width) * pixelsPerUnit));
    const int bottom = static_cast<int>(std::ceil((box.y + box.height) * pixelsPerUnit));
    return {left, top, right - left, bottom - top};
}

Picture RenderWithin(const Drawing& drawing, const PixelBox& box) {
    const double scale = drawing.pixelsPerUnit;
    // The view is worked back from the whole pixels, not from the drawing's own box, so that the
    // scale stays exact after rounding.
    const Box view{box.x / scale, box.y / scale, box.width / scale, box.height / scale};
    Picture picture{drawing.name, drawing.place, RenderSvg(drawing.Document(view), box.width, box.height), box, scale};
    picture.isStretched = drawing.isStretched;
    picture.isDrawnShrunk = drawing.isDrawnShrunk;
    picture.isDrawnAtSize = drawing.isDrawnAtSize;
    picture.isReadAtWholeLevels = drawing.isReadAtWholeLevels;
    return picture;
}

Picture RenderTrimmed(const Drawing& drawing) {
    const PixelBox ink = ToPixels(MeasureSvg(drawing.Document({0, 0, 1, 1})), drawing.pixelsPerUnit);
    // How far a blur or a shadow reaches is only known once it is drawn.
    for (int margin = FIRST_MARGIN;; margin *= 4) {
        Picture picture = RenderWithin(drawing, ink.Grown(margin));
        const PixelBox visible = picture.image.VisibleBox();
        if (visible.width == 0) {
            throw std::runtime_error(fmt::format("\"{}\" draws nothing", drawing.name));
        }
        // Ink on the outermost pixels may go on beyond them, so a clear line is wanted on each
        // side. At the last margin the picture is taken as it is.
        const bool isWhole = visible.x > 0 && visible.y > 0 && visible.Right() < picture.box.width &&
                             visible.Bottom() < picture.box.height;
        if (isWhole || margin >= LAST_MARGIN) {
            picture.image = picture.image.Region(visible);
            // What is visible was measured within the image; adding the old corner counts it from
            // the pivot again. A box at -50 with 12 clear columns moves to -38.
            picture.box = {picture.box.x + visible.x, picture.box.y + visible.y, visible.width, visible.height};
            return picture;
        }
    }
}

} // namespace

Picture Render(const Drawing& drawing) {
    return Blaming(drawing.place, [&] {
        if (!drawing.fixedBox) {
            return RenderTrimmed(drawing);
        }
        Picture picture = RenderWithin(drawing, ToPixels(*drawing.fixedBox, drawing.pixelsPerUnit));
        if (picture.image.VisibleBox().width == 0 && !drawing.mayBeEmpty) {
            throw std::runtime_error(fmt::format("\"{}\" draws nothing within its box", drawing.name));
        }
        return picture;
    });
}

std::vector<Picture> Render(const std::vector<Drawing>& drawings) {
    // Sized beforehand, so that each job writes an element of its own and the pictures keep the
    // order of the drawings.
    std::vector<Picture> pictures(drawings.size());
    ForEachInParallel(drawings.size(), [&](size_t index) { pictures[index] = Render(drawings[index]); });
    return pictures;
}
