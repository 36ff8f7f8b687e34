/*
 * Turns the touches on a tray item into calls on the sticker stage and the game manager. A tap or
 * a drop first asks the stage for room, then adds the sticker, and last tells the game manager
 * that the gesture is over. Drag events go to the game manager alone, and m_IsItemDragged makes
 * the first of them open the drag.
 */
#include "activities_creative/stickers/draggable_item_manager.h"

#include "activities_creative/stickers/sticker_game_manager.h"
#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "engine/scene/fields.h"

namespace {

std::string ItemIdOf(const ItemContainer& container) {
    const ScrollDataItem* item = container.GetScrollDataItem();
    return item != nullptr ? item->ItemId() : container.m_ItemId;
}

} // namespace

void DraggableItemManager::Describe(Fields& fields) {
    ItemManager::Describe(fields);
    fields.Add("m_IsItemDragged", m_IsItemDragged);
}

void DraggableItemManager::OnItemTouchTap(ItemContainer& container) {
    StickerOnStageManager* stage = StickerOnStageManager::Instance();
    // CanAddStickers notifies its observers when it refuses, so it is asked once per tap and its
    // answer is used directly.
    if (stage != nullptr && stage->CanAddStickers(STICKER_SHEET)) {
        stage->AddStickerFromTap(ItemIdOf(container), STICKER_SHEET);
    } else {
        OnSceneFull();
    }
    // Called even when no sticker was made, because it puts the bin highlight out and shows the
    // panels again.
    if (StickerGameManager* game = StickerGameManager::Instance()) {
        game->EndStickerTap(container.Owner(), container.CurrentTouchedPosition());
    }
    m_IsItemDragged = false;
}

void DraggableItemManager::OnItemTouchDrop(ItemContainer& container) {
    StickerOnStageManager* stage = StickerOnStageManager::Instance();
    StickerGameManager* game = StickerGameManager::Instance();
    const Vector3 position = container.CurrentTouchedPosition();
    // Over the bin the room is not asked for, so that a full stage does not say so for a sticker thrown away.
    const bool isOverBin = game != nullptr && game->IsInDeletionArea(position);
    if (isOverBin || stage == nullptr || !stage->CanAddStickers(STICKER_SHEET)) {
        OnSceneFull();
    } else {
        stage->AddStickerDragged(container, STICKER_SHEET);
    }
    // The panels hidden by BeginStickerDrag come back through this call, so it must run on each
    // path above.
    if (game != nullptr) {
        game->EndStickerDrag(container.Owner(), position);
    }
    m_IsItemDragged = false;
}

void DraggableItemManager::OnItemTouchDrag(ItemContainer& container) {
    StickerGameManager* game = StickerGameManager::Instance();
    // The flag stays set until the tap or drop handler resets it, so BeginStickerDrag runs once
    // per drag.
    if (!m_IsItemDragged) {
        m_IsItemDragged = true;
        if (game != nullptr) {
            game->BeginStickerDrag();
        }
    }
    if (game != nullptr) {
        game->StickerDrag(container.Owner(), container.CurrentTouchedPosition());
    }
}
