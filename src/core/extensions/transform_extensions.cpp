#include "core/extensions/transform_extensions.h"

#include "core/extensions/string_extensions.h"
#include "engine/scene/scene_object.h"

namespace TransformExtensions {

void SetLossyScale(Transform& transform, Vector3 worldScale) {
    const Vector3 current = transform.WorldScale();
    Vector3 local = transform.LocalScale();
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        if (current[axis] != 0.0f) {
            local[axis] *= worldScale[axis] / current[axis];
        }
    }
    transform.SetLocalScale(local);
}

void ResetLocalValues(Transform& transform) {
    transform.SetLocalScale(Vector3(1.0f));
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
}

void FindChildrenByName(Transform& transform, std::vector<Transform*>& found, std::string_view name, bool ignoreCase) {
    const StringComparison comparison =
        ignoreCase ? StringComparison::INVARIANT_CULTURE_IGNORE_CASE : StringComparison::INVARIANT_CULTURE;
    for (const SceneObject* object : transform.Owner().Subtree()) {
        if (StringExtensions::Contains(object->Name(), name, comparison)) {
            found.push_back(&object->GetTransform());
        }
    }
}

} // namespace TransformExtensions
