/*
 * Measures the last draw's pixel counts in screenfuls, so that the same bounds decide at any
 * resolution when a waiting picture is sent and how much.
 */
#include "engine/render/frame_weight.h"

#include "engine/render/screen.h"

#include <algorithm>

FrameWeight FrameWeight::OfLastDraw() {
    FrameWeight weight;
    // At least one pixel, so that a screen without a size does not divide by zero.
    const double screen = std::max(static_cast<double>(Screen::Width()) * Screen::Height(), 1.0);
    const DrawStatistics& drawn = Screen::Statistics();
    weight.screensFilled = drawn.filledPixels / screen;
    weight.screensRemadeInLayers = drawn.pixelsRedrawnInLayers / screen;
    weight.drewLayersDirectly = drawn.layersDrawnDirectly;
    return weight;
}

bool FrameWeight::IsHeavy() const {
    return drewLayersDirectly || screensRemadeInLayers >= REMADE_SCREENS || screensFilled >= HEAVY_SCREENS_FILLED;
}

bool FrameWeight::MaySend(bool isNeededNow, int framesHeld, bool isBesideShown) const {
    // On heavy frames a picture held for 3 frames waits on, and one held for 4 goes.
    const int bound = isBesideShown ? MOST_FRAMES_HELD_BESIDE_SHOWN : MOST_FRAMES_HELD;
    return isNeededNow || framesHeld >= bound || !IsHeavy();
}

double FrameWeight::SendingShare() const {
    return IsHeavy() || screensFilled >= SHARED_DOWN_SCREENS_FILLED ? HEAVY_SHARE : 1.0;
}
