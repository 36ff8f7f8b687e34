#pragma once

#include "engine/scene/component.h"

namespace Drive {

/// The active objects whose path ends so, depth first. In each name `*` stands for any text, and `.Class` is an object
/// with that component. `Path[2]` is only the second match, `Path[Component.m_Field=Value]` only those whose field has
/// that value (`Path[y<270]` and `Path[y>-130]`, those above or below a number), and
/// `Path[Child/Component.m_Field=Value]` those with such an object below.
std::vector<SceneObject*> FindObjects(std::string_view path);
/// The first of them. Throws when there is none.
SceneObject& RequireObject(std::string_view path);

/// The screen pixel of "x,y" (view units), "world:x,y", "px:x,y" (as in a screenshot), "Path" or "Path@dx,dy".
Vector2 PointOf(std::string_view target);
/// View units are those of the reference camera, whatever the screen's size.
float ViewUnitsToPixels(float units);
bool IsOnScreen(Vector2 point);

} // namespace Drive
