#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/component.h"

/// Makes new instances of the templates under "Prefabs/GameScene/". An empty name gives null; so does a missing
/// template, with an error.
namespace RecipeAssetsLoader {

SceneObject* LoadAsset(std::string_view assetName, std::string_view assetPath);

/// Logs that a new instance lacks the component that it was made for.
void ReportMissingComponent(const SceneObject& instance, std::string_view typeName);

/// Null, with an error, when the template has no T.
template <class T>
T* LoadAsset(std::string_view assetName, std::string_view assetPath) {
    const SceneObject* object = LoadAsset(assetName, assetPath);
    if (object == nullptr) {
        return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        ReportMissingComponent(*object, ShortTypeName<T>());
    }
    return component;
}

/// The folder is named after T unless another is given.
template <class T>
T* LoadAssetItem(std::string_view itemName, const std::string& customPath = {}) {
    return LoadAsset<T>(itemName, customPath.empty() ? ShortTypeName<T>() : customPath);
}

} // namespace RecipeAssetsLoader
