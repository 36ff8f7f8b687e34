#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Shader;
class Texture;

namespace SceneObjectExtensions {

template <class T>
T& GetOrAddComponent(SceneObject& self) {
    return self.GetOrAddComponent<T>();
}

/// The nearest ancestor's enabled `T`, or else whatever `T` the root has. The object itself is not searched.
template <class T>
T* GetComponentInParent(const SceneObject& self) {
    T* found = nullptr;
    for (const SceneObject* ancestor = self.Parent(); ancestor; ancestor = ancestor->Parent()) {
        found = ancestor->GetComponent<T>();
        if (found && found->IsEnabled()) {
            break;
        }
    }
    return found;
}

// These change the materials of the object and of all its descendants, each renderer's own copy.
void ReplaceShader(SceneObject& self, const std::shared_ptr<Shader>& original,
                   const std::shared_ptr<Shader>& replacement);
void ChangeShaderMainColor(SceneObject& self, Color color);
void ChangeShaderMainColorAlpha(SceneObject& self, float alpha);
void ChangeShaderTextureAt(SceneObject& self, std::string_view propertyName, const std::shared_ptr<Texture>& texture);

void ChangeLayersRecursively(SceneObject& self, std::string_view layerName);
void ChangeLayersRecursively(SceneObject& self, int layer);

} // namespace SceneObjectExtensions

namespace BehaviourExtensions {

template <class T>
T* GetComponentInParent(const Component& component) {
    return SceneObjectExtensions::GetComponentInParent<T>(component.Owner());
}

} // namespace BehaviourExtensions

namespace SceneObjectLegacySupport {

inline bool GetActivePre4(const SceneObject& self) {
    return self.IsActiveInHierarchy();
}

inline void SetActivePre4(SceneObject& self, bool isActive) {
    self.SetActive(isActive);
}

/// The children follow through the hierarchy.
inline void SetActiveRecursivelyPre4(SceneObject& self, bool isActive) {
    self.SetActive(isActive);
}

} // namespace SceneObjectLegacySupport
