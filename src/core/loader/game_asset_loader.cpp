/*
 * Builds a template's path, loads the template and hands back a new instance, or logs an error and
 * gives null when there is none; the typed loads of the header build on this LoadAsset.
 */
#include "core/loader/game_asset_loader.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"

std::string GameAssetLoader::TemplatePath(std::string_view assetName, std::string_view assetPath) {
    // A slash is added only where one is missing: Tile in Board or in Board/ gives
    // Prefabs/GameScene/Board/Tile, and an empty folder gives Prefabs/GameScene/Tile.
    const bool needsSlash = !assetPath.empty() && !assetPath.ends_with('/');
    return fmt::format("Prefabs/GameScene/{}{}{}", assetPath, needsSlash ? "/" : "", assetName);
}

SceneObject* GameAssetLoader::LoadAsset(std::string_view assetName, std::string_view assetPath) {
    const std::string path = TemplatePath(assetName, assetPath);
    const SceneObject* original = Assets::LoadTemplate(path);
    if (original == nullptr) {
        Log::Error("Resource doesn't exist in this path {}", path);
        return nullptr;
    }
    return &Instantiate(*original);
}

void GameAssetLoader::ReportMissingComponent(const SceneObject& instance, std::string_view typeName) {
    Log::Error("{}: the template has no {}", instance.Path(), typeName);
}
