#pragma once

#include "engine/base/ref.h"
#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/scene/layers.h"

#include <span>

class Camera;
class Painter;

/// Thin world-space lines over the scene, for developers. Nothing is kept or shown until they are switched on.
namespace DebugLines {

void SetShown(bool isShown);
bool IsShown();

/// For this frame, or for that many seconds. The cameras that see the first layer show them, except those hidden from.
void Add(Vector2 from, Vector2 to, const Color& color, float seconds = 0.0f,
         std::span<const Ref<Camera>> hiddenFrom = {});
void AddCircle(Vector2 center, float radius, const Color& color, float seconds = 0.0f,
               std::span<const Ref<Camera>> hiddenFrom = {});

void Draw(Painter& painter, const Camera& camera, LayerMask cameraLayers, float unitsPerPixel);

} // namespace DebugLines
