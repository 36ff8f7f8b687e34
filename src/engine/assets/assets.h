#pragma once

#include "engine/assets/asset_library.h"
#include "engine/scene/component.h"

/// The game's resources. A path has no extension; one that names nothing gives null and no error.
namespace Assets {

AssetLibrary& Library();

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return Library().Load<T>(path);
}

/// Every T in the folder, at any depth, in the order of their paths.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : Library().List(folder)) {
        if (auto asset = Load<T>(path)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

/// The inert tree, to read or to Instantiate.
SceneObject* LoadTemplate(std::string_view path);

/// Read a few objects at a time, while each call's budget lasts: nothing until it is all read.
std::optional<SceneObject*> ReadTemplateWithin(std::string_view path, WorkBudget budget);

/// The component at the template's root.
template <class T>
T* LoadTemplate(std::string_view path) {
    SceneObject* root = LoadTemplate(path);
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

bool Exists(std::string_view path);
void UnloadUnused();
/// Between the scenes that have closed and the next: what stays may give back what only the closed ones needed.
void UnloadBetweenScenes();

/// A data asset made at run time.
template <class T>
std::shared_ptr<T> Create() {
    auto asset = std::make_shared<T>();
    AssetLibrary::Enable(*asset);
    return asset;
}

/// Copies the described fields of an asset of a registered class.
template <class T>
std::shared_ptr<T> Copy(T& original) {
    return std::dynamic_pointer_cast<T>(AssetLibrary::Copy(original));
}

} // namespace Assets
