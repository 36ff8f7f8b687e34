#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/component.h"

/// Makes new instances of the activities' templates. One that is missing is logged and gives null.
namespace GameAssetLoader {

/// Under "Prefabs/GameScene/".
std::string TemplatePath(std::string_view assetName, std::string_view assetPath);
SceneObject* LoadAsset(std::string_view assetName, std::string_view assetPath);

template <class T>
T* LoadAsset(std::string_view assetName, std::string_view assetPath) {
    const SceneObject* object = LoadAsset(assetName, assetPath);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

/// The folder is named after T unless another is given.
template <class T>
T* LoadAssetItem(std::string_view itemName, const std::string& customPath = {}) {
    return LoadAsset<T>(itemName, customPath.empty() ? ShortTypeName<T>() : customPath);
}

} // namespace GameAssetLoader
