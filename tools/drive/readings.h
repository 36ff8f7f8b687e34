#pragma once

#include "engine/scene/component.h"

#include <iosfwd>

namespace Drive {

/// As text: "Component.field", or "x", "y", "z" and "rotation" in the world, "scaleX" and "scaleY", or the object's
/// "name".
std::string ReadField(SceneObject& object, std::string_view name);
/// The same, or nothing when the object has no such field.
std::optional<std::string> TryReadField(SceneObject& object, std::string_view name);

/// A line for it and for each active object below: name, world position and components.
void PrintTree(const SceneObject& object, std::ostream& output, int depth = 0);
/// Those of its components' fields that ReadField can read.
void PrintFields(const SceneObject& object, std::ostream& output);

} // namespace Drive
