#pragma once

#include "engine/scene/transform.h"

#include <string_view>
#include <vector>

namespace TransformExtensions {

/// An axis whose world scale is 0 is left as it is.
void SetLossyScale(Transform& transform, Vector3 worldScale);
void ResetLocalValues(Transform& transform);
/// Appends the transform and every descendant whose name contains `name`, depth first.
void FindChildrenByName(Transform& transform, std::vector<Transform*>& found, std::string_view name,
                        bool ignoreCase = false);

} // namespace TransformExtensions
