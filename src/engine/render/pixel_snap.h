#pragma once

#include "engine/scene/component.h"

/// Beside a camera, has it draw the world moved by less than half a pixel, so that the world's origin falls on a
/// pixel's corner: a view that scrolls by parts of a pixel then shows exactly what a `LayerCache` keeps of still
/// things, and everything it draws moves by whole pixels together.
class PixelSnap : public Component {};
