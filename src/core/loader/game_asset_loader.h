#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/component.h"

/// Makes new instances of the activities' templates. One that is missing is logged and gives null.
namespace GameAssetLoader {

/// Under "Prefabs/GameScene/".
std::string TemplatePath(std::string_view assetName, std::string_view assetPath);
SceneObject* LoadAsset(std::string_view assetName, std::string_view assetPath);

/// Logs that a new instance lacks the component that it was made for.
void ReportMissingComponent(const SceneObject& instance, std::string_view typeName);

/// The T of a new instance: null for none, and, with an error, when the instance has no T.
template <class T>
T* ComponentOfNew(const SceneObject* instance) {
    if (instance == nullptr) {
        return nullptr;
    }
    T* component = instance->GetComponent<T>();
    if (component == nullptr) {
        ReportMissingComponent(*instance, ShortTypeName<T>());
    }
    return component;
}

/// Null, with an error, when the template has no T.
template <class T>
T* LoadAsset(std::string_view assetName, std::string_view assetPath) {
    return ComponentOfNew<T>(LoadAsset(assetName, assetPath));
}

/// The folder is named after T unless another is given.
template <class T>
T* LoadAssetItem(std::string_view itemName, const std::string& customPath = {}) {
    return LoadAsset<T>(itemName, customPath.empty() ? ShortTypeName<T>() : customPath);
}

} // namespace GameAssetLoader
