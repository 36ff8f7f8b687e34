/*
 * Loads an item from a folder and, when the requested class is registered, hands it back only if
 * it carries a component of that class.
 */
#include "activities_creative/selection/selection_loading.h"

#include "core/loader/game_asset_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_registry.h"

SceneObject* SelectionLoading::LoadItem(const std::string& className, const std::string& itemName,
                                        const std::string& templatePath) {
    // With class "Balloon" and no template path the folder is "Balloon"; a template path replaces
    // it and leaves the class for the check alone.
    const std::string folder = templatePath.empty() ? className : templatePath;
    if (itemName.empty() || folder.empty()) {
        return nullptr;
    }
    SceneObject* item = GameAssetLoader::LoadAsset(itemName, folder);
    const std::type_info* type = className.empty() ? nullptr : TypeRegistry::Current().Find(className);
    if (item == nullptr || type == nullptr) {
        return item;
    }
    for (Component* component : item->GetComponents<Component>()) {
        // The match is exact: a component of a class derived from the requested one does not
        // count.
        if (typeid(*component) == *type) {
            return item;
        }
    }
    // The template lacks the class the step asks for: nothing of use was loaded.
    GameAssetLoader::ReportMissingComponent(*item, className);
    Destroy(item);
    return nullptr;
}
