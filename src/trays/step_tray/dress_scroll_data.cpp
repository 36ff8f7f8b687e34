/*
 * Rebuilds the clothes list for the current character, then colours what it holds. Items whose
 * object name mentions another character are destroyed, and the rest are collected. Colouring runs
 * last and uses the character's id to find the ramp texture.
 */
#include "trays/step_tray/dress_scroll_data.h"

#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "recipe_engine/items/colorable_selection.h"

namespace {

/// False when the item names another character than the current one.
bool IsMeantFor(const std::string& objectName, const std::string& entity) {
    // The match is by substring: an item that names no character suits everyone, while one that
    // names two is refused, as at least one of them is not the current one.
    for (const GameEnums::eCharacters character : EnumValues<GameEnums::eCharacters>()) {
        const std::string name = EnumName(character);
        if (objectName.find(name) != std::string::npos && name != entity) {
            return false;
        }
    }
    return true;
}

} // namespace

void DressScrollData::RefreshComponentList() {
    // Emptied first, so a repeated refresh does not list an item twice.
    m_ComponentList.clear();
    const std::string entity =
        MinigameManager::IsInstanceNull() ? std::string() : MinigameManager::Instance().CurrentCharacterEntityId();
    for (ScrollDataItem* item : Owner().GetComponentsInChildren<ScrollDataItem>()) {
        if (!IsMeantFor(item->Owner().Name(), entity)) {
            item->Owner().SetActive(false);
            Destroy(&item->Owner());
            continue;
        }
        m_ComponentList.emplace_back(item);
    }
    ColorItems(entity);
}

void DressScrollData::ColorItems(const std::string& entityID) {
    const std::shared_ptr<Shader> rampShader = Shader::Find(DEFAULT_COLOR_RAMP_NAME);
    const auto ramp = Assets::Load<Texture>(DRESS_COLOR_RAMP_PATH + entityID);
    // Without a ramp for this character the items keep the colours and shaders they have.
    if (!ramp) {
        return;
    }
    for (ColorableSelection* selection : Owner().GetComponentsInChildren<ColorableSelection>()) {
        for (Renderer* renderer : selection->Colorables()) {
            // The shader goes on the renderer's own material, so that the shared one, which other
            // objects may use, is not altered. Empty renderer entries and renderers without a
            // material are passed over.
            Material* material = renderer != nullptr && renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
            if (material != nullptr && rampShader) {
                material->SetShader(rampShader);
            }
        }
        // The ramp is handed over even if the shader was not found.
        selection->SetColor(ramp);
    }
}
