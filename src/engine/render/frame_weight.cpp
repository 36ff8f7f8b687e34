#include "engine/render/frame_weight.h"

#include "engine/render/screen.h"

#include <algorithm>

FrameWeight FrameWeight::OfLastDraw() {
    FrameWeight weight;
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

bool FrameWeight::MaySend(bool isNeededNow, int framesHeld) const {
    return isNeededNow || framesHeld >= MOST_FRAMES_HELD || !IsHeavy();
}
