/*
 * Manages the list a tray shows: it tears the list down, swaps item sprites, and keeps the
 * pictures inside the tray's window by setting limits on their materials. The window comes from
 * the two clipping points of the scroll controller, and the same points decide which items count
 * as visible. Subclasses supply the loading and fill m_ScrollData; the methods here accept it
 * being null. RefreshAssetClipping has to be run again for pictures added later, because it works
 * on the renderers it finds at the time.
 */
#include "trays/tray_list_controller.h"

#include "engine/assets/assets.h"
#include "engine/platform/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "trays/scroller/base_item_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data.h"
#include "trays/scroller/scroll_data_item.h"
#include "trays/scroller/scroll_touch_controller.h"

namespace {

// These strings must match the property names declared in the shaders; a material lacking either
// position is left without limits.
constexpr const char* POSITION_TOP = "_PositionTop";
constexpr const char* POSITION_BOTTOM = "_PositionBottom";
constexpr const char* BATTER_COLOR = "_BatterColor";

// A picture baked in a batter's colour clips with a shader of its own: the plain clipping shader would show it in its
// art's golden whatever the batter.
bool ClipsItsOwnBake(const Material& material) {
    return material.HasProperty(BATTER_COLOR) && material.HasProperty(POSITION_TOP) &&
           material.HasProperty(POSITION_BOTTOM);
}

} // namespace

void TrayListController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScrollItemController", m_ScrollItemController, Required);
    fields.Add("m_ScrollTouchController", m_ScrollTouchController);
    fields.Add("m_ClippingShader", m_ClippingShader);
}

void TrayListController::OnStart() {
    // Covers a list that is already present when the component starts.
    if (m_ScrollData) {
        RefreshAssetClipping(&m_ScrollData->Owner(), true);
    }
}

void TrayListController::OnDestroy() {
    m_ScrollData = nullptr;
    m_ScrollItemController = nullptr;
    m_ScrollTouchController = nullptr;
    m_ClippingShader = nullptr;
}

void TrayListController::UnloadScrollData() {
    if (!m_ScrollItemController) {
        return;
    }
    // The controller lets go of the list before its objects are destroyed. Items are then
    // destroyed one by one, followed by the list's own object, and m_ScrollData is cleared so that
    // nothing reaches them through it.
    m_ScrollItemController->ClearScrollController();
    if (m_ScrollData) {
        for (ScrollDataItem* item : m_ScrollData->ComponentList()) {
            if (item != nullptr) {
                Destroy(&item->Owner());
            }
        }
        Destroy(&m_ScrollData->Owner());
    }
    m_ScrollData = nullptr;
}

void TrayListController::UpdateItem(ScrollDataItem& item, const AtlasPtr& atlas) {
    // No atlas means the item keeps the sprite its template came with.
    if (!atlas) {
        return;
    }
    if (auto* sprite = item.Owner().GetComponentInChildren<OrvikSprite>()) {
        sprite->SwitchCollectionAndSprite(atlas, item.ItemId());
    }
}

TrayListController::AtlasPtr TrayListController::LoadIconAtlas(const std::string& name) const {
    // An empty name is a valid way to say that there is no icon atlas, and no load is attempted
    // for it.
    return name.empty() ? nullptr : Assets::Load<OrvikSpriteAtlasData>(SPRITE_DATA_PATH_PREFIX + name);
}

void TrayListController::RefreshAssetClipping(SceneObject* parentObject, bool active) {
    if (parentObject == nullptr) {
        return;
    }
    std::vector<SceneObject*> pictures;
    // A container pulled out of the list holds its picture, but no longer the entry it came from.
    if (const auto* container = parentObject->GetComponent<ItemContainer>(); container && container->Item()) {
        pictures.push_back(container->Item());
    }
    for (const ScrollDataItem* item : parentObject->GetComponentsInChildren<ScrollDataItem>(true)) {
        if (item->m_ToBeDisplayed && IsClipped(*item)) {
            pictures.push_back(item->m_ToBeDisplayed);
        }
    }
    // A picture can be drawn by its children too (a sticker, the gold frame of the chosen item), and all of it
    // must stay inside the tray's window.
    std::vector<Renderer*> renderers;
    for (SceneObject* picture : pictures) {
        for (Renderer* renderer : picture->GetComponentsInChildren<Renderer>(true)) {
            renderers.push_back(renderer);
        }
    }
    for (Renderer* renderer : renderers) {
        // The shared material is tested first, and the changes below go to the renderer's own one,
        // so that other users of the shared material keep their limits.
        Material* material = renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
        if (material == nullptr) {
            continue;
        }
        // The shader is switched before the properties are tested, because the clipping shader may
        // be what brings them.
        if (m_ClippingShader && material->GetShader() != m_ClippingShader && !ClipsItsOwnBake(*material)) {
            material->SetShader(m_ClippingShader);
        }
        if (!material->HasProperty(POSITION_TOP) || !material->HasProperty(POSITION_BOTTOM)) {
            continue;
        }
        // These limits stay in force when clipping is turned off, as for a dragged item, or when
        // either clipping point is missing.
        float top = UNCLIPPED_TOP;
        float bottom = UNCLIPPED_BOTTOM;
        const bool hasWindow = m_ScrollItemController && m_ScrollItemController->BeginClippingPoint() &&
                               m_ScrollItemController->EndClippingPoint();
        if (active && hasWindow) {
            const Vector3 begin = m_ScrollItemController->BeginClippingPoint()->Position();
            const Vector3 end = m_ScrollItemController->EndClippingPoint()->Position();
            const bool isVertical = m_ScrollItemController->IsVertical();
            // The top limit takes the larger coordinate in both directions. A vertical list runs
            // downwards from begin to end, a horizontal one from left to right: with begin.x at -3
            // and end.x at 3, top is 3 and bottom is -3.
            top = isVertical ? begin.y : end.x;
            bottom = isVertical ? end.y : begin.x;
        }
        material->SetFloat(POSITION_TOP, top);
        material->SetFloat(POSITION_BOTTOM, bottom);
    }
}

// Judges by the picture's position alone, not its size, with both edges included. In a vertical
// list with begin.y 2 and end.y -2, a picture at 2 is visible and one at 2.1 is not, even if part
// of it still shows. Without both clipping points nothing counts as visible.
bool TrayListController::IsScrollDataVisible(const ScrollDataItem& item) const {
    if (!item.m_ToBeDisplayed || !m_ScrollItemController || !m_ScrollItemController->BeginClippingPoint() ||
        !m_ScrollItemController->EndClippingPoint()) {
        return false;
    }
    const Vector3 position = item.m_ToBeDisplayed->GetTransform().Position();
    const Vector3 begin = m_ScrollItemController->BeginClippingPoint()->Position();
    const Vector3 end = m_ScrollItemController->EndClippingPoint()->Position();
    if (m_ScrollItemController->IsVertical()) {
        return end.y <= position.y && position.y <= begin.y;
    }
    return begin.x <= position.x && position.x <= end.x;
}

void TrayListController::SetTopItem(const std::string& itemId) {
    if (!m_ScrollData) {
        return;
    }
    for (int index = 0; index < m_ScrollData->Count(); ++index) {
        const ScrollDataItem* item = m_ScrollData->ItemAt(index);
        // Entries without a picture are passed over, and the first match ends the search. An id
        // that is not found leaves the list where it is.
        if (item != nullptr && item->m_ToBeDisplayed && item->ItemId() == itemId) {
            m_ScrollItemController->SnapToItem(index);
            return;
        }
    }
}

const ScrollDataItem* TrayListController::RandomVisibleItem() const {
    // A highlighted item means a choice has been made, so no item is offered and
    // TrayDataController's random pulse stays quiet.
    if (!m_ScrollData || m_ScrollData->Count() == 0 || !m_ScrollData->HighlightedItemId().empty()) {
        return nullptr;
    }
    std::vector<const ScrollDataItem*> visible;
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        if (item != nullptr && IsScrollDataVisible(*item)) {
            visible.push_back(item);
        }
    }
    // Random::Pick needs something to choose from, so an empty selection is answered with null.
    return visible.empty() ? nullptr : Random::Pick(visible);
}
