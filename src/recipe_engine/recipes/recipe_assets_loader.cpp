/*
 * Creates scene objects by building a template path, loading the template and instantiating it.
 * The template itself is left untouched, and each successful call gives a new object.
 */
#include "recipe_engine/recipes/recipe_assets_loader.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"

SceneObject* RecipeAssetsLoader::LoadAsset(std::string_view assetName, std::string_view assetPath) {
    if (assetName.empty()) {
        return nullptr;
    }
    const std::string path = GameAssetLoader::TemplatePath(assetName, assetPath);
    const SceneObject* original = Assets::LoadTemplate(path);
    if (original == nullptr) {
        Log::Error("Resource {} doesn't exist in this path {}", assetName, path);
        return nullptr;
    }
    return &Instantiate(*original);
}
