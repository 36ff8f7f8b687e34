/*
 * Keeps a set of ItemContainers and fills them with the pictures of a ScrollData's items, matching
 * container and item by index. SetScrollData is the main path: it builds the containers on first
 * use, returns the old list's pictures to their items, takes the new list, fits the number of
 * containers to it and fills them. A picture belongs to its ScrollDataItem but is a child of the
 * container while shown, so it has to move back before a container or list goes away. Touches come
 * in through HandleItemContainerTouchEvents, which passes button events on to the observers.
 */
#include "trays/scroller/base_item_controller.h"

#include "audio/audio_manager.h"
#include "engine/physics/colliders_3d.h"
#include "engine/platform/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "input_ui/scene_ui/ui_button.h"
#include "telemetry/orvik_telemetry.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Takes the maximum of each axis separately, not the union of the bounds: renderers of 3x1 and 1x2
// give 3x2. Without renderers the result is zero.
Vector2 LargestRendererSize(const SceneObject& object) {
    Vector2 largest(0.0f);
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        largest = glm::max(largest, Vector2(renderer->WorldBounds().size));
    }
    return largest;
}

} // namespace

void BaseItemController::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_SFXSelectionItems", m_SFXSelectionItems);
    fields.Add("m_InitialScrollData", m_InitialScrollData);
    fields.Add("m_ItemContainersParent", m_ItemContainersParent);
    fields.Add("m_NbItemContainer", m_NbItemContainer);
    fields.Add("m_FirstItemAtBegin", m_FirstItemAtBegin);
    fields.Add("m_FixedColliderSize", m_FixedColliderSize);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_HandleMultipleTouch", m_HandleMultipleTouch);
    fields.Add("m_AllowInputOnControllerMove", m_AllowInputOnControllerMove);
    fields.Add("m_MoveThreshold", m_MoveThreshold);
    fields.Add("m_BeginClippingPoint", m_BeginClippingPoint, Required);
    fields.Add("m_EndClippingPoint", m_EndClippingPoint, Required);
    fields.Add("m_CenterPoint", m_CenterPoint);
    fields.Add("m_IsVertical", m_IsVertical);
    fields.Add("m_LayerMask", m_LayerMask);
    fields.Add("m_DetectsButtonsInItemContainer", m_DetectsButtonsInItemContainer);
    fields.Add("m_LogButtonEvents", m_LogButtonEvents);
    fields.Add("m_FixedPadding", m_FixedPadding);
}

void BaseItemController::Initialize(bool force) {
    // SetScrollData and GetSelectedComponent call this each time, so after the first run it must
    // cost nothing; force rebuilds the containers.
    if (m_IsInitialized && !force) {
        return;
    }
    m_IsInitialized = true;
    // Pictures leave the containers first, since CreateItemContainers destroys the old containers
    // along with their children.
    ClearScrollController();
    CreateItemContainers();
    if (m_ScrollData) {
        m_ScrollData->Initialization(true);
    }
}

// A null list still builds the containers, but the list already shown stays in place.
void BaseItemController::SetScrollData(ScrollData* scrollData) {
    Initialize();
    if (scrollData == nullptr) {
        return;
    }
    // Has to run while m_ScrollData is still the old list, because it walks that list to find the
    // pictures to return.
    ClearScrollController();
    m_ScrollData = scrollData;
    scrollData->Initialization(true);
    // The number of containers depends on the new list's item count, so this comes after the
    // assignment and before the filling.
    AdjustNbItemContainer();
    InitContainers();
}

void BaseItemController::InitContainers(int startItemIndex, bool isSnapping) {
    EnableItemContainers(true);
    if (DataCount() == 0) {
        return;
    }
    // Forgets the selection of the previous list, whose index means nothing in this one. The
    // containers are then filled before they are positioned and before the selection is looked
    // for.
    m_SelectedIndex = -1;
    UpdateAllContainerImages(startItemIndex);
    AdjustItemContainerPosition();
    FindSelectedComponent();
}

// Works from both ends: the items take their pictures back and hide them, then the containers
// forget what they showed. Items and pictures survive and can be shown again.
void BaseItemController::ClearScrollController() {
    for (int index = 0; index < DataCount(); ++index) {
        const ScrollDataItem* item = m_ScrollData->ItemAt(index);
        if (item != nullptr && item->m_ToBeDisplayed) {
            item->m_ToBeDisplayed->SetParent(&item->Owner());
            item->m_ToBeDisplayed->SetActive(false);
        }
    }
    for (int index = 0; index < ContainerCount(); ++index) {
        if (ItemContainer* container = ItemContainerAt(index)) {
            container->SetScrollDataItem(nullptr);
            container->SetItem(nullptr);
        }
    }
}

// An unknown ID and a missing list both give 0, the same as the first item, so the result cannot
// tell whether the ID was found.
int BaseItemController::GetItemIndexByItemId(std::string_view itemId) const {
    return m_ScrollData ? std::max(m_ScrollData->GetIndex(itemId), 0) : 0;
}

int BaseItemController::GetItemIndexByScrollDataItem(const ScrollDataItem* item) const {
    for (int index = 0; index < DataCount(); ++index) {
        if (m_ScrollData->ItemAt(index) == item) {
            return index;
        }
    }
    return 0;
}

// An index out of range gives null, so callers check the result instead of the range.
SceneObject* BaseItemController::ContainerAt(int index) const {
    return index >= 0 && index < ContainerCount() ? m_ItemContainers[index].Get() : nullptr;
}

ItemContainer* BaseItemController::ItemContainerAt(int index) const {
    const SceneObject* object = ContainerAt(index);
    return object != nullptr ? object->GetComponent<ItemContainer>() : nullptr;
}

// Fits the containers to the list. The requested amount counts only when neither earlier case
// applies; a negative one asks for no change.
void BaseItemController::AdjustNbItemContainer(int newNbItemContainerAmount) {
    if (!m_ScrollData) {
        return;
    }
    const int needed = std::min(DataCount(), m_NbItemContainer);
    // m_NbItemContainer is left alone here, so the tray can grow back: with 5 wanted, a list of 3
    // items cuts the containers to 3, and a later list of 8 brings them to min(8, 5) = 5.
    if (DataCount() < ContainerCount()) {
        ReduceContainerSize(DataCount());
    } else if (ContainerCount() < needed) {
        IncreaseContainerSize(needed);
    } else if (newNbItemContainerAmount >= 0) {
        AdjustContainerSize(newNbItemContainerAmount);
        m_NbItemContainer = newNbItemContainerAmount;
    }
}

void BaseItemController::EnableItemContainers(bool isEnabled) {
    for (int index = 0; index < ContainerCount(); ++index) {
        if (SceneObject* container = ContainerAt(index)) {
            container->SetActive(isEnabled);
        }
    }
}

void BaseItemController::UpdateAllContainerImages(int startIndex) {
    for (int index = 0; index < ContainerCount(); ++index) {
        UpdateContainerImage(index);
    }
}

void BaseItemController::UpdateContainerImage(int index) {
    if (DataCount() > 0) {
        // The collider is resized only if a fixed size is set on at least one axis; otherwise it
        // keeps the size it has.
        FillContainer(index, m_ScrollData->ItemAt(index), m_FixedColliderSize != Vector2(0.0f));
    }
}

ScrollDataItem* BaseItemController::GetSelectedComponent() {
    Initialize();
    // -1 means that no selection has been worked out since the containers were last filled.
    if (m_SelectedIndex == -1) {
        FindSelectedComponent();
    }
    return m_ScrollData ? m_ScrollData->ItemAt(m_SelectedIndex) : nullptr;
}

SceneObject& BaseItemController::ItemContainersParent() {
    if (!m_ItemContainersParent) {
        m_ItemContainersParent = SceneObject::Create("ItemContainer", &Owner());
    }
    return *m_ItemContainersParent;
}

// Made on first use, halfway between the clipping points: -4 and 6 on an axis give 1. It is then
// kept, so moving a clipping point later does not move it.
Transform& BaseItemController::CenterPoint() {
    if (!m_CenterPoint) {
        m_CenterPoint = SceneObject::Create("CenterPoint", m_BeginClippingPoint->Owner().Parent()).GetTransform();
        m_CenterPoint->SetPosition((m_BeginClippingPoint->Position() + m_EndClippingPoint->Position()) * 0.5f);
        m_CenterPoint->SetAngle(0.0f);
    }
    return *m_CenterPoint;
}

void BaseItemController::SetLayerMask(std::string layerName) {
    if (layerName != m_LayerMask) {
        m_LayerMask = std::move(layerName);
        SetLayerMask();
    }
}

void BaseItemController::OnDestroy() {
    SubjectObserver::OnDestroy();
    m_ItemContainers.clear();
    m_ScrollData = nullptr;
}

void BaseItemController::CreateItemContainers() {
    for (SceneObject* container : m_ItemContainers) {
        Destroy(container);
    }
    m_ItemContainers.clear();
    // A negative count from the scene data is treated as none.
    m_NbItemContainer = std::max(m_NbItemContainer, 0);
    IncreaseContainerSize(m_NbItemContainer);
}

void BaseItemController::CreateItemContainer(std::string itemContainerName) {
    SceneObject& object = SceneObject::Create(std::move(itemContainerName), &ItemContainersParent());
    auto& container = object.AddComponent<ItemContainer>();
    // The settings are copied at creation, so a later change to these fields does not reach
    // containers that already exist.
    container.m_IsVertical = m_IsVertical;
    container.SetScrollController(this);
    container.SetTouchPriority(m_TouchPriority);
    container.SetHandleMultipleTouch(m_HandleMultipleTouch);
    container.SetMoveThreshold(m_MoveThreshold);
    // The box starts at its default size; AdjustItemObjectsColliderSize fits it once an item is
    // put in.
    object.AddComponent<BoxCollider>();
    m_ItemContainers.emplace_back(object);
}

void BaseItemController::AdjustContainerSize(int newNbItemContainerAmount) {
    if (newNbItemContainerAmount < ContainerCount()) {
        ReduceContainerSize(newNbItemContainerAmount);
    } else if (newNbItemContainerAmount > ContainerCount()) {
        IncreaseContainerSize(newNbItemContainerAmount);
    }
}

void BaseItemController::ReduceContainerSize(int newNbItemContainerAmount) {
    // Goes from the back so that pop_back removes the container just destroyed and the remaining
    // indices stay valid. Going from 5 to 2 removes 4, 3 and 2.
    for (int index = ContainerCount() - 1; index >= std::max(newNbItemContainerAmount, 0); --index) {
        // Frees the picture before its parent is destroyed, or it would be destroyed with it.
        RemoveScrollDataItem(ItemContainerAt(index));
        Destroy(ContainerAt(index));
        m_ItemContainers.pop_back();
    }
}

void BaseItemController::IncreaseContainerSize(int newNbItemContainerAmount) {
    for (int index = ContainerCount(); index < newNbItemContainerAmount; ++index) {
        // Numbering goes on from the current count: growing from 3 to 5 adds ItemContainer3 and
        // ItemContainer4.
        CreateItemContainer(fmt::format("ItemContainer{}", index));
    }
    // Applied again after growing so that the new containers get the layer too.
    SetLayerMask();
}

void BaseItemController::SetLayerMask() {
    if (m_LayerMask.empty()) {
        return;
    }
    for (SceneObject* container : m_ItemContainers) {
        if (container != nullptr) {
            container->SetLayer(Layers::Named(m_LayerMask));
        }
    }
}

// Releases the container's current picture, moves the new one in, then records the item on the
// container. The swap needs the old data item to hide it, so the record is updated after it. A
// null item skips the swap and leaves the container empty.
void BaseItemController::FillContainer(int containerIndex, ScrollDataItem* dataItem, bool resizeCollider) {
    ItemContainer* container = ItemContainerAt(containerIndex);
    if (container == nullptr) {
        return;
    }
    container->AssignItemAsScrollDataItemChild();
    SwapItemContainerData(container->Owner(), *container, dataItem);
    UpdateItemContainerData(*container, dataItem);
    if (resizeCollider && dataItem != nullptr) {
        AdjustItemObjectsColliderSize(container->Owner(), *dataItem);
    }
}

void BaseItemController::RemoveScrollDataItem(ItemContainer* itemContainer) {
    // The container is cleared at the end, so a second call for it finds nothing to do.
    if (itemContainer == nullptr || itemContainer->Item() == nullptr || itemContainer->GetScrollDataItem() == nullptr) {
        return;
    }
    itemContainer->AssignItemAsScrollDataItemChild();
    itemContainer->Item()->GetTransform().SetLocalPosition({});
    itemContainer->Item()->SetActive(false);
    itemContainer->SetItem(nullptr);
    itemContainer->SetScrollDataItem(nullptr);
}

void BaseItemController::SwapItemContainerData(SceneObject& itemObj, ItemContainer& currentItemContainer,
                                               ScrollDataItem* dataItem) {
    if (dataItem == nullptr) {
        return;
    }
    if (ScrollDataItem* shown = currentItemContainer.GetScrollDataItem()) {
        // The old item is hidden before the new one is shown; when both are the same item, this
        // order leaves it visible.
        m_ScrollData->SetComponentVisible(shown, false);
    }
    if (SceneObject* display = dataItem->m_ToBeDisplayed) {
        display->SetParent(&itemObj);
        display->GetTransform().SetLocalPosition({});
        // An item not meant for the tray still takes its place in the container, but unseen.
        m_ScrollData->SetComponentVisible(dataItem, dataItem->ShowInTray());
    }
}

void BaseItemController::UpdateItemContainerData(ItemContainer& itemContainer, ScrollDataItem* dataItem) {
    itemContainer.SetScrollDataItem(dataItem);
    if (dataItem == nullptr) {
        itemContainer.SetItem(nullptr);
        return;
    }
    itemContainer.SetItem(dataItem->m_ToBeDisplayed);
    itemContainer.m_ItemId = dataItem->ItemId();
    itemContainer.SetDetectButtons(m_DetectsButtonsInItemContainer);
    itemContainer.m_SFXTouchBegin = dataItem->m_SFXTouchBegin;
    itemContainer.m_SFXTouchEnded = dataItem->m_SFXTouchEnded;
    itemContainer.m_SFXTap = dataItem->m_SFXTap;
}

// Size and center are read as well as written: the incoming depth is kept, and the center stays as
// passed when neither collider is found. The item's own collider comes first, then a box on the
// picture, then the size of its renderers.
void BaseItemController::GetScrollDataItemColliderInfo(const ScrollDataItem* dataItem, const SceneObject* toBeDisplayed,
                                                       Vector3& colliderSize, Vector3& colliderCenter) const {
    const float depth = colliderSize.z;
    const BoxCollider* displayBox = toBeDisplayed != nullptr ? toBeDisplayed->GetComponent<BoxCollider>() : nullptr;
    if (dataItem != nullptr && dataItem->m_ItemCollider) {
        const Bounds bounds = dataItem->m_ItemCollider->WorldBounds();
        const auto* box = dataItem->m_ItemCollider.As<BoxCollider>();
        colliderSize = WithZ(FixedOr(bounds.size), depth);
        colliderCenter = box != nullptr ? box->Center() : bounds.center;
    } else if (displayBox != nullptr) {
        // A box of 2x3 at scale 0.5 counts as 1x1.5, unless a fixed size replaces an axis.
        colliderSize = WithZ(FixedOr(displayBox->Size() * displayBox->GetTransform().LocalScale()), depth);
        colliderCenter = displayBox->Center();
    } else if (toBeDisplayed != nullptr) {
        // Renderers give no depth to use, so the box is flat here.
        colliderSize = WithZ(FixedOr(LargestRendererSize(*toBeDisplayed)), 0.0f);
    }
    if (dataItem != nullptr && !dataItem->ShowInTray()) {
        // Comes last so that it overrides whatever was measured: an unseen item leaves no area to
        // touch.
        colliderSize = {0.0f, 0.0f, depth};
    }
}

void BaseItemController::AdjustItemObjectsColliderSize(SceneObject& itemObj, const ScrollDataItem& dataItem) {
    auto* box = itemObj.GetComponent<BoxCollider>();
    if (box == nullptr) {
        return;
    }
    // Starts from the box's present values because the measuring may leave some of them unchanged.
    Vector3 size = box->Size();
    Vector3 center = box->Center();
    GetScrollDataItemColliderInfo(&dataItem, dataItem.m_ToBeDisplayed, size, center);
    box->SetSize(size);
    box->SetCenter(center);
}

void BaseItemController::PlayRandomSelectionSFX() {
    if (!m_SFXSelectionItems.empty()) {
        AudioManager::Instance().PlaySFX(Random::Pick(m_SFXSelectionItems));
    }
}

// A button in the arguments takes precedence over the container's touch state. Touch states other
// than start, move and end are ignored.
void BaseItemController::HandleItemContainerTouchEvents(ItemContainer& itemContainer, const Boxed& args) {
    using enum ItemContainer::TouchStates;
    if (auto* button = args.Object<UIButton>()) {
        // Only a fired button is logged, under the item's ID, but the button is passed on in any
        // state.
        if (m_LogButtonEvents && button->State() == UIButton::ButtonState::ButtonFire) {
            OrvikTelemetry::LogEvent(itemContainer.m_ItemId);
        }
        OnItemContainerButtonClick(*button);
    } else if (itemContainer.TouchState() == TouchStart) {
        OnItemContainerTouchStart(itemContainer);
    } else if (itemContainer.TouchState() == TouchMove) {
        OnItemContainerTouchMoved(itemContainer);
    } else if (itemContainer.TouchState() == TouchEnd) {
        OnItemContainerTouchEnd(itemContainer);
    }
}

void BaseItemController::OnItemContainerButtonClick(UIButton& btnClicked) {
    NotifyObservers(&btnClicked);
}

// Each axis is decided on its own: a fixed size of (0, 2) with a measured (1.5, 3) gives (1.5, 2).
Vector2 BaseItemController::FixedOr(Vector2 measured) const {
    return {m_FixedColliderSize.x > 0.0f ? m_FixedColliderSize.x : measured.x,
            m_FixedColliderSize.y > 0.0f ? m_FixedColliderSize.y : measured.y};
}
