/*
 * Two variants of the sticker stage that hook into the base class's add and touch steps. The first
 * swaps in its own start scale and then narrows the controller's scale limits, which the base
 * AddSticker asks for once the container is placed. The second tests a drop point against a
 * polygon found through the current recipe step, looked up on first use and then kept. During a
 * drag it fades the renderers gathered at the first move, and at the end it removes the sticker or
 * lets it stay. Both put what they add on DEFAULT_SHEET_NAME, whatever sheet name comes in.
 */
#include "activities_creative/stickers/decorating_sticker_on_stage_manager.h"

#include "engine/physics/colliders_2d.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "input_ui/touch/transformable_controller.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/decorating/decorating_recipe_step.h"
#include "trays/scroller/item_container.h"

#include <algorithm>

namespace {

std::string ItemIdOf(const ItemContainer& container) {
    const ScrollDataItem* item = container.GetScrollDataItem();
    return item != nullptr ? item->ItemId() : container.m_ItemId;
}

} // namespace

void DecoratingStickerOnStageManager::Describe(Fields& fields) {
    StickerOnStageManager::Describe(fields);
    fields.Add("m_StickerStartScale", m_StickerStartScale);
    fields.Add("m_StickerMaxScale", m_StickerMaxScale);
}

DroppedItem* DecoratingStickerOnStageManager::AddStickerDragged(ItemContainer& container,
                                                                const std::string& sheetName) {
    const Transform& transform = container.GetTransform();
    // A start scale replaces the size the container has in the tray; while it is NOT_SET (-1) the
    // sticker keeps the container's world scale.
    const Vector3 scale = HasStartScale() ? Vector3(m_StickerStartScale) : transform.WorldScale();
    return AddSticker(ItemIdOf(container), transform.Position(), transform.EulerAngles(), scale, std::nullopt, false,
                      DEFAULT_SHEET_NAME);
}

DroppedItem* DecoratingStickerOnStageManager::AddStickerFromTap(const std::string& itemId,
                                                                const std::string& sheetName) {
    // A tap brings no container whose size could be taken over, so without a start scale the
    // sticker begins at 1.
    const Vector3 scale = HasStartScale() ? Vector3(m_StickerStartScale) : Vector3(1.0f);
    return AddSticker(itemId, TapDropPosition(DEFAULT_SHEET_NAME), {}, scale, std::nullopt, false, DEFAULT_SHEET_NAME);
}

void DecoratingStickerOnStageManager::SetStickerRatios(TransformableController& controller, SceneObject& container) {
    StickerOnStageManager::SetStickerRatios(controller, container);
    // Without a largest scale the base ratios stand, even when a start scale is set.
    if (m_StickerMaxScale == NOT_SET) {
        return;
    }
    controller.m_MaxScaleRatio = m_StickerMaxScale;
    const float smallest = HasStartScale() ? m_StickerMaxScale - m_StickerStartScale : controller.m_MinScaleRatio;
    // MINIMUM_SCALE is the floor of the lower limit: a largest scale of 2 and a start scale of
    // 1.75 differ by 0.25, so 0.5 is used.
    controller.m_MinScaleRatio = std::max(MINIMUM_SCALE, smallest);
}

void DecoratingStickerOnStageManager::ScaleContainerToAnchor(SceneObject& container) {
    // The base multiplies by the canvas scale. Skipping it keeps a configured start scale exactly
    // as it was handed to AddSticker.
    if (!HasStartScale()) {
        StickerOnStageManager::ScaleContainerToAnchor(container);
    }
}

void StickerOnColliderManager::Describe(Fields& fields) {
    StickerOnStageManager::Describe(fields);
    fields.Add("m_InvalidPlacementAlpha", m_InvalidPlacementAlpha);
    fields.Add("m_ValidPlacementAlpha", m_ValidPlacementAlpha);
}

void StickerOnColliderManager::RetrieveStickerCollider() {
    const auto* step = dynamic_cast<const DecoratingRecipeStep*>(RecipeManager::Instance().GetCurrentRecipeStep());
    // Outside a decorating step the collider already held is left as it was.
    if (step == nullptr) {
        return;
    }
    SceneObject* bounding = Scenes::FindObject(step->BoundingObject() + "(Clone)");
    m_Collider = bounding != nullptr ? bounding->GetComponentInChildren<PolygonCollider>() : nullptr;
}

bool StickerOnColliderManager::IsInCollider(Vector3 position) {
    // Looked up again on each call while there is none, so the bounding object may appear after
    // this manager. Until it is found every position counts as outside, and a drop is refused.
    if (!m_Collider) {
        RetrieveStickerCollider();
    }
    return m_Collider && m_Collider->Contains({position.x, position.y});
}

bool StickerOnColliderManager::IsStickerInCollider(const SceneObject& sticker) {
    return IsInCollider(sticker.GetTransform().Position());
}

DroppedItem* StickerOnColliderManager::AddStickerDragged(ItemContainer& container, const std::string& sheetName) {
    const Transform& transform = container.GetTransform();
    // The test comes before AddSticker, so a refused drop creates no object and raises no event;
    // the caller gets null.
    if (!IsInCollider(transform.Position())) {
        return nullptr;
    }
    return AddSticker(ItemIdOf(container), transform.Position(), transform.EulerAngles(), transform.WorldScale(),
                      std::nullopt, false, DEFAULT_SHEET_NAME);
}

void StickerOnColliderManager::OnStickerTouchMove(SceneObject& sticker, Vector3 position) {
    StickerOnStageManager::OnStickerTouchMove(sticker, position);
    // The renderers are gathered once per drag, at its first move, and reused for the later moves.
    if (!m_IsItemDragged) {
        m_IsItemDragged = true;
        m_CurrentMeshRenderers.clear();
        for (Renderer* renderer : sticker.GetComponentsInChildren<Renderer>(true)) {
            m_CurrentMeshRenderers.emplace_back(renderer);
        }
    }
    SetMeshRenderersAlpha(IsStickerInCollider(sticker) ? m_ValidPlacementAlpha : m_InvalidPlacementAlpha);
}

void StickerOnColliderManager::OnStickerTouchEnded(SceneObject& sticker, Vector3 position) {
    StickerOnStageManager::OnStickerTouchEnded(sticker, position);
    // The base call above raises OnStickerDragEnded, and a listener may have removed the sticker
    // already. RemoveSticker ignores one that is on no sheet, so it is not counted off twice.
    if (!IsStickerInCollider(sticker)) {
        RemoveSticker(sticker);
    }
    m_IsItemDragged = false;
    // The list is emptied so that the next drag cannot fade this sticker's renderers.
    m_CurrentMeshRenderers.clear();
}

void StickerOnColliderManager::SetMeshRenderersAlpha(float alpha) {
    for (Renderer* renderer : m_CurrentMeshRenderers) {
        // Sprites carry their alpha in the tint, other renderers in the main colour of their own
        // material. A null renderer fails the cast and is then skipped by the null check.
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) {
            sprite->SetTint(sprite->Tint().WithAlpha(alpha));
        } else if (Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr) {
            material->SetMainColor(material->MainColor().WithAlpha(alpha));
        }
    }
}
