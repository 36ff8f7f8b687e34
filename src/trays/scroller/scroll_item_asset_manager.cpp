/*
 * Creates drop objects from templates in one folder and gives access to the manager created last,
 * through a shared reference.
 */
#include "trays/scroller/scroll_item_asset_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/per_app.h"
#include "engine/scene/fields.h"

#include <fmt/format.h>

using LatestManager = PerApp<Ref<ScrollItemAssetManager>>;

ScrollItemAssetManager* ScrollItemAssetManager::Instance() {
    return LatestManager::Get();
}

void ScrollItemAssetManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TemplatePath", m_TemplatePath);
    fields.Add("m_UseDefaultLoadDropItem", m_UseDefaultLoadDropItem);
}

SceneObject* ScrollItemAssetManager::LoadDropItem(std::string_view itemId) {
    if (!m_UseDefaultLoadDropItem || m_TemplatePath.empty()) {
        return nullptr;
    }
    // The id is the template's name: folder trays/items and id apple load trays/items/apple.
    const SceneObject* original = Assets::LoadTemplate(fmt::format("{}/{}", m_TemplatePath, itemId));
    return original != nullptr ? &Instantiate(*original) : nullptr;
}

void ScrollItemAssetManager::OnCreate() {
    // A later manager takes over from an earlier one.
    LatestManager::Get() = this;
}
