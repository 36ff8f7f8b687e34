#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/scene/layers.h"

class Painter;

/// Thin world-space lines over the scene, for developers. Nothing is kept or shown until they are switched on.
namespace DebugLines {

void SetShown(bool isShown);
bool IsShown();

/// For this frame, or for that many seconds. The cameras that see the first layer show them.
void Add(Vector2 from, Vector2 to, const Color& color, float seconds = 0.0f);
void AddCircle(Vector2 center, float radius, const Color& color, float seconds = 0.0f);

void Draw(Painter& painter, LayerMask cameraLayers, float unitsPerPixel);

} // namespace DebugLines
