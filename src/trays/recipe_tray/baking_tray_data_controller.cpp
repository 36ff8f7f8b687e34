#include "trays/recipe_tray/baking_tray_data_controller.h"

#include "core/logging/deorvik.h"
#include "engine/assets/assets.h"
#include "engine/platform/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/pulse_hint.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/recipes/recipe.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "trays/draggable/draggable_scroll_data_item.h"
#include "trays/recipe_tray/baking_in_game_scroll_data.h"
#include "trays/scroller/item_manager.h"
#include "trays/scroller/scroll_item_controller.h"
#include "trays/scroller/scroll_touch_controller.h"

#include <fmt/format.h>

namespace {

constexpr const char* POSITION_TOP = "_PositionTop";
constexpr const char* POSITION_BOTTOM = "_PositionBottom";

/// The first active pulse on the picture or below it.
BakingPulseHint* HintOf(const ScrollDataItem& item) {
    if (!item.m_ToBeDisplayed) {
        return nullptr;
    }
    for (BakingPulseHint* hint : item.m_ToBeDisplayed->GetComponentsInChildren<BakingPulseHint>()) {
        if (hint->IsEnabled()) {
            return hint;
        }
    }
    return nullptr;
}

} // namespace

void BakingTrayDataController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScrollItemController", m_ScrollItemController);
    fields.Add("m_ScrollTouchController", m_ScrollTouchController);
    fields.Add("m_ClippingShader", m_ClippingShader);
    fields.Add("m_ItemManager", m_ItemManager);
}

void BakingTrayDataController::OnStart() {
    if (m_ScrollData) {
        RefreshAssetClipping(&m_ScrollData->Owner(), true);
    }
}

void BakingTrayDataController::OnDestroy() {
    m_ScrollData = nullptr;
    m_ScrollTouchController = nullptr;
    m_ClippingShader = nullptr;
    m_ScrollItemController = nullptr;
}

void BakingTrayDataController::InitTrayData() {
    if (!RecipeManager::IsInstanceNull()) {
        if (const RecipeStep* step = RecipeManager::Instance().GetCurrentRecipeStep()) {
            m_TrayData = step->GetBakingTrayData();
        }
    }
    if (m_ScrollItemController) {
        m_DefaultTraySpacing = m_ScrollItemController->FixedPadding();
    }
    LoadScrollData(0);
}

const BakingStepScrollData* BakingTrayDataController::CurrentDefinition() const {
    if (!m_TrayData || m_ScrollDataIndex < 0 || m_ScrollDataIndex >= std::ssize(m_TrayData->ScrollDatas())) {
        return nullptr;
    }
    return &std::next(m_TrayData->ScrollDatas().begin(), m_ScrollDataIndex)->second;
}

void BakingTrayDataController::LoadScrollData(int index) {
    UnloadScrollData();
    m_ScrollDataIndex = index;
    const BakingStepScrollData* definition = CurrentDefinition();
    if (definition == nullptr) {
        return;
    }
    if (m_ScrollItemController) {
        m_ScrollItemController->SetFixedPadding(definition->Spacing() > 0.0f ? definition->Spacing()
                                                                             : m_DefaultTraySpacing);
    }
    auto* list = RecipeAssetsLoader::LoadAsset<ScrollData>(definition->ScrollDataTemplate(), SCROLLDATA_PATH_PREFIX);
    if (list == nullptr) {
        Deorvik::LogError("Could not load ScrollData named : " + definition->ScrollDataTemplate());
        return;
    }
    m_ScrollData = list;
    if (m_ItemManager && m_ScrollItemController) {
        m_ItemManager->m_ScrollData = list;
        m_ScrollItemController->RegisterObserver(m_ItemManager);
    }
    LoadScrollItems();
    RefreshAssetClipping(&list->Owner(), true);
    if (m_ScrollItemController) {
        m_ScrollItemController->Owner().SetActive(true);
    }
    if (m_ScrollTouchController) {
        m_ScrollTouchController->Owner().SetActive(true);
    }
    list->Owner().SetParent(&Owner(), false);
    list->Initialization(true);
    if (m_ScrollItemController) {
        m_ScrollItemController->SetScrollData(list);
        m_ScrollItemController->SetForceAlignToCenter(definition->CenteredTrayItems());
    }
    if (auto* inGame = dynamic_cast<BakingInGameScrollData*>(list)) {
        inGame->SetHighlightSelectedItem(definition->HightlightSelectedItem());
    }
}

void BakingTrayDataController::UnloadScrollData() {
    if (!m_ScrollItemController) {
        return;
    }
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

void BakingTrayDataController::LoadScrollItems() {
    LoadClearItem();
    if (const BakingStepScrollData* definition = CurrentDefinition()) {
        LoadStaticScrollDataItems(*definition);
        LoadDynamicScrollDataItems(*definition);
    }
}

void BakingTrayDataController::LoadClearItem() {
    const BakingStepScrollData* definition = CurrentDefinition();
    if (definition == nullptr || !definition->UseClearItem() || !m_ScrollData) {
        return;
    }
    if (auto* clear = RecipeAssetsLoader::LoadAsset<ScrollDataItem>(definition->ClearItemTemplate(),
                                                                    SCROLLDATA_ITEM_PATH_PREFIX)) {
        clear->SetItemId(CLEAR_ID);
        clear->Owner().SetParent(&m_ScrollData->Owner(), false);
    }
}

void BakingTrayDataController::LoadStaticScrollDataItems(const BakingStepScrollData& definition) {
    if (definition.ScrollItems().empty()) {
        return;
    }
    const AtlasPtr atlas = LoadIconAtlas(definition.IconAtlasPath());
    for (const BakingStepScrollData::sScrollItem& scrollItem : definition.ScrollItems()) {
        if (ScrollDataItem* item = ScrollItemToScrollDataItem(scrollItem, definition)) {
            UpdateItem(*item, atlas);
        }
    }
}

void BakingTrayDataController::LoadDynamicScrollDataItems(const BakingStepScrollData& definition) {
    const RecipeStep* earlierStep = nullptr;
    if (!RecipeManager::IsInstanceNull() && RecipeManager::Instance().GetRecipe() != nullptr) {
        earlierStep = RecipeManager::Instance().GetRecipe()->GetRecipeStep(
            std::string_view(definition.LoadScrollDataFromItemsAddedInStep()));
    }
    if (earlierStep != nullptr && earlierStep->GetBakingTrayData() != nullptr) {
        const BakingTrayData& earlierTray = *earlierStep->GetBakingTrayData();
        for (const auto& [addedId, quantity] : earlierStep->AddedItems()) {
            for (const auto& [listId, earlier] : earlierTray.ScrollDatas()) {
                const std::vector<ScrollDataItem*> brought = PickDynamicItems(addedId, earlier);
                // Each list's atlas dresses only the items that list brought.
                const std::string& atlasName =
                    definition.IconAtlasPath().empty() ? earlier.IconAtlasPath() : definition.IconAtlasPath();
                if (const AtlasPtr atlas = LoadIconAtlas(atlasName)) {
                    for (ScrollDataItem* item : brought) {
                        UpdateItem(*item, atlas);
                    }
                }
            }
        }
    }
    if (m_ScrollData) {
        m_ScrollData->FeedComponentList();
    }
}

std::vector<ScrollDataItem*> BakingTrayDataController::PickDynamicItems(const std::string& addedId,
                                                                        const BakingStepScrollData& earlier) {
    std::vector<ScrollDataItem*> brought;
    if (!earlier.ScrollItems().empty()) {
        for (const BakingStepScrollData::sScrollItem& scrollItem : earlier.ScrollItems()) {
            if (scrollItem.m_ItemId != addedId) {
                continue;
            }
            if (ScrollDataItem* item = ScrollItemToScrollDataItem(scrollItem, earlier)) {
                brought.push_back(item);
            }
        }
        return brought;
    }
    auto* instance = RecipeAssetsLoader::LoadAsset<ScrollData>(earlier.ScrollDataTemplate(), SCROLLDATA_PATH_PREFIX);
    if (instance == nullptr || !m_ScrollData) {
        return brought;
    }
    instance->FeedComponentList();
    for (ScrollDataItem* item : instance->ComponentList()) {
        if (item != nullptr && item->ItemId() == addedId) {
            item->Owner().SetParent(&m_ScrollData->Owner(), false);
            brought.push_back(item);
        }
    }
    // What the earlier list held beside the added items is of no use here.
    Destroy(&instance->Owner());
    return brought;
}

ScrollDataItem*
BakingTrayDataController::ScrollItemToScrollDataItem(const BakingStepScrollData::sScrollItem& scrollItem,
                                                     const BakingStepScrollData& definition) {
    auto* item =
        RecipeAssetsLoader::LoadAsset<ScrollDataItem>(definition.ScrollItemTemplate(), SCROLLDATA_ITEM_PATH_PREFIX);
    if (item == nullptr) {
        return nullptr;
    }
    if (m_ScrollData) {
        item->Owner().SetParent(&m_ScrollData->Owner(), false);
    }
    item->SetItemId(scrollItem.m_ItemId);
    const auto& items = definition.ScrollItems();
    const auto position = std::ranges::find(items, scrollItem) - items.begin();
    item->Owner().SetName(fmt::format("{:03}_{}", position, scrollItem.m_ItemId));
    return item;
}

void BakingTrayDataController::UpdateItem(ScrollDataItem& scrollDataItem, const AtlasPtr& atlas) {
    if (!atlas) {
        return;
    }
    if (auto* sprite = scrollDataItem.Owner().GetComponentInChildren<OrvikSprite>()) {
        sprite->SwitchCollectionAndSprite(atlas, scrollDataItem.ItemId());
    }
}

BakingTrayDataController::AtlasPtr BakingTrayDataController::LoadIconAtlas(const std::string& suffix) const {
    return suffix.empty() ? nullptr : Assets::Load<OrvikSpriteAtlasData>(SPRITE_DATA_PATH_PREFIX + suffix);
}

void BakingTrayDataController::RefreshAssetClipping(SceneObject* parentObject, bool active) {
    if (parentObject == nullptr) {
        return;
    }
    std::vector<SceneObject*> pictures;
    // A container pulled out of the list holds its picture, but no longer the entry it came from.
    if (const auto* container = parentObject->GetComponent<ItemContainer>(); container && container->Item()) {
        pictures.push_back(container->Item());
    }
    for (const DraggableScrollDataItem* item : parentObject->GetComponentsInChildren<DraggableScrollDataItem>(true)) {
        if (item->m_ToBeDisplayed) {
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
        Material* material = renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
        if (material == nullptr) {
            continue;
        }
        if (m_ClippingShader && material->GetShader() != m_ClippingShader) {
            material->SetShader(m_ClippingShader);
        }
        if (!material->HasProperty(POSITION_TOP) || !material->HasProperty(POSITION_BOTTOM)) {
            continue;
        }
        float top = UNCLIPPED_TOP;
        float bottom = UNCLIPPED_BOTTOM;
        const bool hasWindow = m_ScrollItemController && m_ScrollItemController->BeginClippingPoint() &&
                               m_ScrollItemController->EndClippingPoint();
        if (active && hasWindow) {
            const Vector3 begin = m_ScrollItemController->BeginClippingPoint()->Position();
            const Vector3 end = m_ScrollItemController->EndClippingPoint()->Position();
            const bool isVertical = m_ScrollItemController->IsVertical();
            top = isVertical ? begin.y : end.x;
            bottom = isVertical ? end.y : begin.x;
        }
        material->SetFloat(POSITION_TOP, top);
        material->SetFloat(POSITION_BOTTOM, bottom);
    }
}

bool BakingTrayDataController::IsScrollDataVisible(const ScrollDataItem& item) const {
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

void BakingTrayDataController::PulseItem(const std::string& itemId, bool stopOthers) {
    if (!m_ScrollData) {
        return;
    }
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        BakingPulseHint* hint = item != nullptr ? HintOf(*item) : nullptr;
        if (hint == nullptr) {
            continue;
        }
        if (!itemId.empty() && item->ItemId() == itemId) {
            hint->StartPulsing(true, false);
        } else if (stopOthers) {
            hint->StopPulsing(false);
        }
    }
}

void BakingTrayDataController::PulseRandomItem() {
    if (!m_ScrollData || m_ScrollData->Count() == 0 || !m_ScrollData->HighlightedItemId().empty()) {
        return;
    }
    std::vector<const ScrollDataItem*> visible;
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        if (item != nullptr && IsScrollDataVisible(*item)) {
            visible.push_back(item);
        }
    }
    if (!visible.empty()) {
        PulseItem(Random::Pick(visible)->ItemId(), true);
    }
}

void BakingTrayDataController::StopPulsingItems(bool forceStop, bool tapInput, const SceneObject* containerObject) {
    if (!m_ScrollData) {
        return;
    }
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        if (BakingPulseHint* hint = item != nullptr ? HintOf(*item) : nullptr) {
            hint->StopPulsing(forceStop, tapInput, containerObject);
        }
    }
}

void BakingTrayDataController::HighlightItem(const std::string& itemId) {
    auto* list = m_ScrollData.As<BakingInGameScrollData>();
    if (list != nullptr && list->HighlightSelectedItem()) {
        list->HighlightItem(itemId);
    }
}

void BakingTrayDataController::SetTopItem(const std::string& itemId) {
    if (!m_ScrollData || !m_ScrollItemController) {
        return;
    }
    for (int index = 0; index < m_ScrollData->Count(); ++index) {
        const ScrollDataItem* item = m_ScrollData->ItemAt(index);
        if (item != nullptr && item->m_ToBeDisplayed && item->ItemId() == itemId) {
            m_ScrollItemController->SnapToItem(index);
            return;
        }
    }
}
