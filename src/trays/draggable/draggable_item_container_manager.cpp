/*
 * Pulls items out of a list by copying: the copy takes over the list's entry and its place in the
 * scroller, while the original container becomes the dragged one. Clone builds the copy with
 * MakeCopy and only then raises the cloned event, so handlers see a copy already tied to its entry
 * and scroller. The managed list holds the originals, not the copies.
 * DestroyDraggableItemContainer takes them out again, one by one or all together when the manager
 * itself goes.
 */
#include "trays/draggable/draggable_item_container_manager.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "trays/draggable/draggable_item_container.h"
#include "trays/draggable/draggable_scroll_item_controller.h"

#include <algorithm>

namespace {

/// The copy's counterpart of an object that lies directly under the source.
SceneObject* CounterpartChild(const SceneObject& source, const SceneObject& copy, const SceneObject* child) {
    if (child == nullptr || child->Parent() != &source) {
        return nullptr;
    }
    // The match is by position, so it relies on the copy having its children in the source's
    // order: a picture at index 2 gives the copy's child 2. A deeper descendant was already turned
    // away above, and an index past the copy's children gives null.
    const int index = child->SiblingIndex();
    return index < copy.ChildCount() ? &copy.Child(index) : nullptr;
}

} // namespace

void DraggableItemContainerManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScrollController", m_ScrollController);
}

void DraggableItemContainerManager::SetScrollController(ScrollItemController* controller) {
    m_ScrollController = controller;
}

SceneObject* DraggableItemContainerManager::Clone(SceneObject* objToClone) {
    if (objToClone == nullptr) {
        return nullptr;
    }
    SceneObject* copy = MakeCopy(*objToClone, true);
    if (copy != nullptr) {
        OnItemCloned(copy);
    }
    return copy;
}

SceneObject* DraggableItemContainerManager::MakeCopy(SceneObject& objToClone, bool copiesMultipleTouch) {
    SceneObject& copy = Instantiate(objToClone, &Owner());
    copy.SetName(objToClone.Name());
    // The copy would share the pictures' own materials, so that lifting the clip of the one in the hand would lift it
    // in the list too.
    for (Renderer* renderer : copy.GetComponentsInChildren<Renderer>(true)) {
        if (renderer->SharedMaterial()) {
            renderer->OwnMaterial();
        }
    }
    auto* source = objToClone.GetComponent<ItemContainer>();
    auto* copied = copy.GetComponent<ItemContainer>();
    if (source != nullptr && copied != nullptr && source->GetScrollDataItem() != nullptr) {
        // The list's entry shows through the copy from now on; the dragged container keeps the old picture.
        ScrollDataItem& dataItem = *source->GetScrollDataItem();
        // Looked up while the entry still points at the source's picture, as the next line
        // overwrites that link. When the picture is not a direct child of the source, both the
        // entry and the copy are given null.
        SceneObject* picture = CounterpartChild(objToClone, copy, dataItem.m_ToBeDisplayed);
        dataItem.m_ToBeDisplayed = picture;
        copied->SetItem(picture);
        copied->SetScrollDataItem(&dataItem);
        copied->SetDetectButtons(source->DetectButtons());
        copied->SetScrollController(source->ScrollController());
        const auto* scroller = m_ScrollController.As<DraggableScrollItemController>();
        // The multiple touch setting comes from the manager's scroller, not from the source
        // container, and only a draggable scroller can supply it.
        if (copiesMultipleTouch && scroller != nullptr) {
            copied->SetHandleMultipleTouch(scroller->HandleMultipleTouch());
        }
        auto* draggableSource = dynamic_cast<DraggableItemContainer*>(source);
        if (auto* draggableCopy = dynamic_cast<DraggableItemContainer*>(copied); draggableSource && draggableCopy) {
            draggableCopy->SetItemContainersManager(draggableSource->ItemContainersManager());
        }
    }
    copy.GetTransform().SetLocalPosition(objToClone.GetTransform().LocalPosition());
    copy.GetTransform().SetLocalScale(objToClone.GetTransform().LocalScale());
    // The copy took its position before this shift, so it stays at the list's depth: a source at z
    // 0 leaves the copy at 0 and moves itself to -0.01.
    Vector3 nearer = objToClone.GetTransform().LocalPosition();
    nearer.z -= DRAGGABLE_ITEM_CONTAINER_ZOFFSET;
    objToClone.GetTransform().SetLocalPosition(nearer);
    // Either argument can be null, since an object without an ItemContainer is copied too; an
    // override has to check.
    OnClone(source, copied);
    if (m_ScrollController) {
        m_ScrollController->UpdateItemContainersList(copy, objToClone);
    }
    // An object copied more than once is listed once.
    if (!IsManaged(&objToClone)) {
        m_CurrentDraggableItemContainers.emplace_back(objToClone);
    }
    return &copy;
}

bool DraggableItemContainerManager::IsManaged(const SceneObject* object) const {
    return object != nullptr &&
           std::ranges::any_of(m_CurrentDraggableItemContainers,
                               [object](const Ref<SceneObject>& managed) { return managed.Get() == object; });
}

void DraggableItemContainerManager::DestroyDraggableItemContainer(SceneObject* object) {
    if (object == nullptr) {
        // The member is emptied before the first object is destroyed, so IsManaged already answers
        // false for all of them while they go.
        for (SceneObject* managed : std::exchange(m_CurrentDraggableItemContainers, {})) {
            Destroy(managed);
        }
        return;
    }
    if (IsManaged(object)) {
        // References that have become empty are dropped in the same pass. An object that is not
        // managed never gets here and is left alone.
        std::erase_if(m_CurrentDraggableItemContainers,
                      [object](const Ref<SceneObject>& managed) { return managed.Get() == object || !managed; });
        Destroy(object);
    }
}

void DraggableItemContainerManager::OnDestroy() {
    Component::OnDestroy();
    DestroyDraggableItemContainer();
    m_ScrollController = nullptr;
}
