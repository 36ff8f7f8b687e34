#pragma once

#include "core/loader/game_asset_loader.h"
#include "engine/scene/component.h"

/// Makes new instances of the templates under "Prefabs/GameScene/". An empty name gives null; so does a missing
/// template, with an error.
namespace RecipeAssetsLoader {

SceneObject* LoadAsset(std::string_view assetName, std::string_view assetPath);

/// Null, with an error, when the template has no T.
template <class T>
T* LoadAsset(std::string_view assetName, std::string_view assetPath) {
    return GameAssetLoader::ComponentOfNew<T>(LoadAsset(assetName, assetPath));
}

/// The folder is named after T unless another is given.
template <class T>
T* LoadAssetItem(std::string_view itemName, const std::string& customPath = {}) {
    return LoadAsset<T>(itemName, customPath.empty() ? ShortTypeName<T>() : customPath);
}

} // namespace RecipeAssetsLoader
