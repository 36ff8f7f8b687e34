#pragma once

#include "engine/math/rect.h"

/// The part of the screen that no notch hides, in pixels from the bottom left; "normalized" is as a share of the
/// screen.
namespace ScreenSafeArea {

Rect GetSafeArea();
/// Left and bottom.
Vector2Int Insets();
Vector2Int Size();
Vector2 NormalizedInsets();
Vector2 NormalizedSize();

/// On each axis the larger of the two opposite insets, so that what is centred stays centred.
Vector2Int SymmetricInsets();
Vector2 NormalizedSymmetricInsets();
Vector2 NormalizedSymmetricSize();

} // namespace ScreenSafeArea
