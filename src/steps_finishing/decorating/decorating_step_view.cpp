/*
 * Runs the decorating step: stickers tapped or dragged in the tray go onto a stage, and those
 * placed are also counted as items of the step. Loading finds the dessert, registers it at its
 * anchor and makes the view an observer of the stage. Starting moves the stickers kept on the
 * dessert onto the stage, and leaving the step moves them back. Taps and drops report through
 * OnDecoratingItemAdded, removals through OnStickerRemoved, and the number of stickers on the
 * stage decides whether the next button shows. Loading must come before starting, which relies on
 * the target found there.
 */
#include "steps_finishing/decorating/decorating_step_view.h"

#include "activities_creative/stickers/decorating_sticker_on_stage_manager.h"
#include "activities_creative/stickers/sticker_game_manager.h"
#include "core/extensions/transform_extensions.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "input_ui/touch/transformable_controller.h"
#include "native/device/hardware_manager.h"
#include "recipe_engine/items/recipe_item.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "trays/draggable/dropped_item.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_touch_controller.h"
#include "trays/step_tray/tab_button_groups.h"

namespace {

constexpr Vector3 UNIT_SCALE{1.0f, 1.0f, 1.0f};

std::string ItemIdOf(const ItemContainer& container) {
    // The id of the bound data item wins; m_ItemId serves only a container that has none.
    const ScrollDataItem* item = container.GetScrollDataItem();
    return item != nullptr ? item->ItemId() : container.m_ItemId;
}

} // namespace

void DecoratingSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_ButtonAnchor", m_ButtonAnchor, Required);
    fields.Add("m_DessertAnchor", m_DessertAnchor, Required);
    fields.Add("m_DefaultStickerPosition", m_DefaultStickerPosition, Required);
    fields.Add("m_OnStageManager", m_OnStageManager, Required);
    fields.Add("m_OverrideAnchorScale", m_OverrideAnchorScale);
}

void DecoratingSceneSetup::InitScale() {
    // An override of (1, 1, 1) means no override, so a stage scale of exactly 1 can only come from
    // the dessert anchor. An override of (2, 2, 1) replaces the anchor's scale as a whole, not
    // axis by axis.
    m_OnStageManager->SetStickerCanvasScale(m_OverrideAnchorScale != UNIT_SCALE ? m_OverrideAnchorScale
                                                                                : m_DessertAnchor->LocalScale());
}

DecoratingSceneSetup* DecoratingStepView::CustomSceneSetup() const {
    return dynamic_cast<DecoratingSceneSetup*>(GetSceneSetup());
}

StickerOnStageManager* DecoratingStepView::StageManager() const {
    const DecoratingSceneSetup* setup = CustomSceneSetup();
    return setup != nullptr ? setup->OnStageManager() : nullptr;
}

void DecoratingStepView::SetPrompt(const char* key) {
    if (RecipeStep* step = GetStep()) {
        step->SetCurrentPromptKey(key);
    }
}

void DecoratingStepView::FindTarget() {
    const DecoratingRecipeStep* step = Step();
    const std::string itemId = step != nullptr ? step->RetrieveComponentIDByTag(ITEM_TAG) : std::string();
    // A missing step or an empty id leaves the target null; registering the dessert and carrying
    // stickers over are then both skipped.
    m_DecoratingTarget = itemId.empty() ? nullptr : RecipeManager::Instance().GetRecipeItem(itemId);
}

void DecoratingStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    FindTarget();
    if (const DecoratingSceneSetup* setup = CustomSceneSetup()) {
        const Transform* anchor = setup->DessertAnchor();
        if (m_DecoratingTarget && anchor != nullptr) {
            RegisterRecipeItem(*m_DecoratingTarget, anchor->Position(), anchor->LocalScale(), true, true);
        }
        StickerOnStageManager* stage = StickerOnStageManager::Instance();
        // Taps use this position until OnItemTouchTap replaces it, which happens only for a step
        // with a default anchor of its own.
        if (stage != nullptr && setup->DefaultStickerPosition() != nullptr) {
            stage->SetStickerOnStageFromTapPosition(setup->DefaultStickerPosition());
        }
        if (StickerOnStageManager* manager = setup->OnStageManager()) {
            manager->RegisterObserver(this);
        }
    }
    SetPrompt(ADDING);
    SetMaxSticker();
}

void DecoratingStepView::LoadSceneSetups() {
    RecipeStepView::LoadSceneSetups();
    // A setup of another type casts to null, which leaves the stage's scale as it was.
    if (DecoratingSceneSetup* setup = CustomSceneSetup()) {
        setup->InitScale();
    }
}

void DecoratingStepView::LoadTray() {
    RecipeStepView::LoadTray();
    if (BakingTrayController* tray = TrayController()) {
        tray->SetTrayListener(this);
    }
    PlaceButtons();
}

void DecoratingStepView::PlaceButtons() {
    BakingTrayController* tray = TrayController();
    TabButtonGroup* tabs = tray != nullptr ? tray->TabButtons() : nullptr;
    const DecoratingSceneSetup* setup = CustomSceneSetup();
    if (tabs == nullptr || setup == nullptr) {
        return;
    }
    tabs->Owner().SetParent(&setup->ButtonAnchor()->Owner(), false);
    // Zero in the anchor's own space puts the tabs right on the anchor.
    tabs->GetTransform().SetLocalPosition({});
}

void DecoratingStepView::SetMaxSticker() {
    if (StickerOnStageManager* manager = StageManager()) {
        manager->SetMaxNbSticker(HardwareManager::Instance().IsLowEndDevice() ? MAX_DECORATIVE_ITEM_LOW_END
                                                                              : MAX_DECORATIVE_ITEM);
    }
}

void DecoratingStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    m_DefaultAnchor = GetDefaultAnchor();
    UpdateNextButtonVisibility();
    if (BakingTrayController* tray = TrayController()) {
        tray->OpenTray();
    }
    // Kept for the whole visit, since OnStepChanged returns the stickers to this same container.
    m_DessertStickerContainer = m_DecoratingTarget ? m_DecoratingTarget->DecorativeAnchor() : nullptr;
    StickerOnStageManager* manager = StageManager();
    if (manager != nullptr) {
        if (m_DessertStickerContainer) {
            TransferStickers(*m_DessertStickerContainer, manager->Owner(), true);
        }
        manager->OnStickerRemoved.Add(this, &DecoratingStepView::OnStickerRemoved);
    }
    if (auto* decorating = dynamic_cast<DecoratingStickerOnStageManager*>(StickerOnStageManager::Instance())) {
        if (const DecoratingRecipeStep* step = Step()) {
            // A scale missing from the step's XML is passed on as NOT_SET, -1, not skipped.
            decorating->SetStickerStartScale(step->StickerStartScale());
            decorating->SetStickerMaxScale(step->StickerMaxScale());
        }
    }
    // Each link from the tray to its box collider may be missing; only a complete chain makes the
    // tray's scroll area a deletion area for stickers.
    BakingTrayController* tray = TrayController();
    const BakingTrayDataController* data = tray != nullptr ? tray->TrayDataController() : nullptr;
    const ScrollTouchController* touchArea = data != nullptr ? data->GetScrollTouchController() : nullptr;
    auto* area = touchArea != nullptr ? touchArea->GetComponent<BoxCollider>() : nullptr;
    if (StickerGameManager* game = StickerGameManager::Instance(); game != nullptr && area != nullptr) {
        game->AddDeletionArea(*area);
    }
    ResumePrompt();
}

// Null, for an unnamed anchor or a name not found in the scene, makes taps keep the position set
// when the view loaded.
Transform* DecoratingStepView::GetDefaultAnchor() const {
    const DecoratingRecipeStep* step = Step();
    if (step == nullptr || step->DefaultAnchor().empty()) {
        return nullptr;
    }
    SceneObject* anchor = Scenes::FindObject(step->DefaultAnchor());
    return anchor != nullptr ? &anchor->GetTransform() : nullptr;
}

PolygonCollider* DecoratingStepView::GetBoundsCollider() const {
    const DecoratingRecipeStep* step = Step();
    SceneObject* bounding = step != nullptr ? Scenes::FindObject(step->BoundingObject()) : nullptr;
    return bounding != nullptr ? bounding->GetComponentInChildren<PolygonCollider>() : nullptr;
}

void DecoratingStepView::OnItemTouchTap(ItemContainer& itemContainer) {
    StickerOnStageManager* manager = StageManager();
    if (manager != nullptr && manager->CanAddStickers(STICKER_SHEET)) {
        if (m_DefaultAnchor) {
            manager->SetStickerOnStageFromTapPosition(m_DefaultAnchor);
        }
        // Only a sticker that is on the stage counts as added, or a refused one would still tick the wish.
        if (manager->AddStickerFromTap(ItemIdOf(itemContainer), STICKER_SHEET) != nullptr) {
            OnDecoratingItemAdded(itemContainer);
        }
    }
    // The prompt moves on even when the stage took no sticker.
    SetPrompt(DECORATE);
    ResumePrompt();
}

void DecoratingStepView::OnItemTouchDrag(ItemContainer& itemContainer) {
    if (const StickerOnStageManager* manager = StageManager()) {
        const DecoratingRecipeStep* step = Step();
        Transform& transform = itemContainer.GetTransform();
        const Vector3 canvas = manager->StickerCanvasScale();
        // The step's drag scale comes first, then its start scale, then the stage's canvas scale
        // with the item's own depth. With no drag scale and a start scale of 0.5 the item is
        // dragged at 0.5 on all axes; with neither, a canvas of (0.8, 0.8, 1) gives 0.8 across and
        // up.
        Vector3 scale{canvas.x, canvas.y, transform.WorldScale().z};
        if (step != nullptr && step->StickerDragScale() != DecoratingRecipeStep::NOT_SET) {
            scale = Vector3(step->StickerDragScale());
        } else if (step != nullptr && step->StickerStartScale() != DecoratingRecipeStep::NOT_SET) {
            scale = Vector3(step->StickerStartScale());
        }
        // Set as a world scale, so that the scale of the tray's parents does not change the size
        // under the finger.
        TransformExtensions::SetLossyScale(transform, scale);
    }
    // Paused while the item is dragged; OnItemTouchDrop resumes it whether or not the sticker was
    // placed.
    PausePrompt();
}

void DecoratingStepView::OnItemTouchDrop(ItemContainer& itemContainer) {
    StickerOnStageManager* manager = StageManager();
    // The conditions run left to right, so AddStickerDragged is not called when the sheet can take
    // no more stickers.
    const bool isPlaced = manager != nullptr && manager->CanAddStickers(STICKER_SHEET) &&
                          manager->AddStickerDragged(itemContainer, STICKER_SHEET) != nullptr;
    SetPrompt(DECORATE);
    ResumePrompt();
    if (isPlaced) {
        OnDecoratingItemAdded(itemContainer);
    }
}

void DecoratingStepView::OnDecoratingItemAdded(ItemContainer& itemContainer) {
    // One unit for each sticker, which OnStickerRemoved takes back one at a time.
    AddItem(ItemIdOf(itemContainer), 1.0f);
    UpdateNextButtonVisibility();
}

void DecoratingStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    StickerOnStageManager* manager = StageManager();
    // The stage is converted to its ISubject base before the comparison, because a base part can
    // have another address than the whole object. Notices from other subjects end here, after the
    // base view has seen them.
    if (manager == nullptr || &sender != static_cast<ISubject*>(manager)) {
        return;
    }
    using eEvents = StickerOnStageManager::eStickerOnStageEvents;
    // The stage sends two kinds of payload: an event value, handled here, or a string with a
    // sticker's id, handled below. Any other payload is ignored.
    if (const auto* event = args.TryAs<eEvents>()) {
        if (*event == eEvents::StickerLimitHit) {
            SendEvent(EVENT_MAX_ITEMS_HIT);
        } else {
            // Judged once the removed sticker has left the stage, not while it is still counted.
            UpdateNextButtonVisibility();
        }
        return;
    }
    if (const auto* stickerId = args.TryAs<std::string>()) {
        SendEvent(EVENT_STICKER_ADDED, Boxed(*stickerId));
    }
}

void DecoratingStepView::OnStickerRemoved(const std::string& itemID) {
    RemoveItem(itemID, 1.0f);
}

void DecoratingStepView::UpdateNextButtonVisibility() {
    const StickerOnStageManager* manager = StageManager();
    const DecoratingRecipeStep* step = Step();
    if (manager == nullptr || step == nullptr) {
        return;
    }
    // The signed size compares correctly with the int minimum. With a minimum of 3, two stickers
    // hide the button and the third shows it; with 0 it shows on an empty stage too.
    if (std::ssize(manager->StickersOnStage()) < step->MinRequiredDecorations()) {
        HideNextButton();
    } else {
        ShowNextButton();
    }
}

void DecoratingStepView::OnStepChanged() {
    RecipeStepView::OnStepChanged();
    StickerOnStageManager* manager = StageManager();
    // The way back from OnStepStarted: the stickers return to the dessert with dragging off, so
    // they stay put in the steps that follow.
    if (manager != nullptr && m_DessertStickerContainer) {
        TransferStickers(manager->Owner(), *m_DessertStickerContainer, false);
    }
}

void DecoratingStepView::Reset() {
    RecipeStepView::Reset();
    // A reset may need the dessert before loading has found it, so the lookup is tried again here.
    if (!m_DecoratingTarget) {
        FindTarget();
    }
    SceneObject* anchor = m_DecoratingTarget ? m_DecoratingTarget->DecorativeAnchor() : nullptr;
    if (anchor == nullptr) {
        return;
    }
    for (DroppedItem* sticker : anchor->GetComponentsInChildren<DroppedItem>(true)) {
        // Stickers of other layers, such as those of another decorating step on the same dessert,
        // are kept.
        if (IsOfDecorativeType(sticker->Owner())) {
            DestroyNow(&sticker->Owner());
        }
    }
}

bool DecoratingStepView::IsOfDecorativeType(const SceneObject& sticker) const {
    const DecoratingRecipeStep* step = Step();
    const std::vector<SceneObject*> children = sticker.Children();
    // The layer is read from the sticker's first child, not from the sticker itself. An unknown
    // layer name, a missing step or a sticker without children gives false, so such stickers are
    // neither moved nor destroyed.
    const std::optional<int> layer = step != nullptr ? Layers::Find(step->DecorativeType()) : std::nullopt;
    return layer && !children.empty() && children.front()->Layer() == *layer;
}

void DecoratingStepView::TransferStickers(SceneObject& source, SceneObject& destination, bool enableDragging) {
    StickerOnStageManager* manager = StageManager();
    for (DroppedItem* sticker : source.GetComponentsInChildren<DroppedItem>(true)) {
        SceneObject& object = sticker->Owner();
        if (!IsOfDecorativeType(object)) {
            continue;
        }
        // Read before the parent changes and put back after, so the sticker keeps its size on
        // screen. A sticker of local scale 0.25 under a parent of scale 2 has world scale 0.5;
        // under a parent of scale 1 its local scale becomes 0.5.
        const Vector3 worldScale = object.GetTransform().WorldScale();
        object.SetParent(&destination, true);
        TransformExtensions::SetLossyScale(object.GetTransform(), worldScale);
        if (manager != nullptr) {
            // The stage's own list must follow the move, since the next button is judged by that
            // list and not by the scene's children.
            if (enableDragging) {
                manager->AddExistingSticker(sticker->ItemId(), object, STICKER_SHEET);
            } else {
                manager->TakeOffStage(object);
            }
        }
        if (auto* controller = object.GetComponentInChildren<TransformableController>(true)) {
            // Touches still held are dropped first, so that no finger from before the move goes on
            // acting on the sticker.
            controller->ClearTouches();
            controller->m_IsEnabled = enableDragging;
        }
    }
}
