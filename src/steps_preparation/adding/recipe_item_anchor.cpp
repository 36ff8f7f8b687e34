/*
 * Holds one item at a spot in the scene and owns it: setting another item, or removing this one,
 * destroys its scene object.
 */
#include "steps_preparation/adding/recipe_item_anchor.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "native/device/hardware_manager.h"

void RecipeItemAnchor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AnchorType", m_AnchorType);
}

// An item is a scene object or a component on one; null gives null.
SceneObject* RecipeItemAnchor::ItemObject(Referable* item) {
    if (auto* component = dynamic_cast<Component*>(item)) {
        return &component->Owner();
    }
    return dynamic_cast<SceneObject*>(item);
}

void RecipeItemAnchor::SetItem(const std::string& id, Referable& item) {
    // Destroys the item held so far, so the new item must not be that same one.
    RemoveItem();
    m_Available = false;
    m_Item = &item;
    m_ItemId = id;
    PlaceItem(item);
}

void RecipeItemAnchor::RemoveItem() {
    // Remembered because m_Item is cleared before the low-end check, which unloads assets only if
    // an item was really removed.
    const bool hadItem = static_cast<bool>(m_Item);
    if (hadItem) {
        DestroyNow(ItemObject(m_Item.Get()));
    }
    m_Item = nullptr;
    m_Available = true;
    if (hadItem && HardwareManager::Instance().IsLowEndDevice()) {
        Assets::UnloadUnused();
    }
}

void RecipeItemAnchor::PlaceItem(Referable& item) {
    auto* object = dynamic_cast<SceneObject*>(&item);
    if (object == nullptr) {
        Log::Warning("The anchor {} holds scene objects only; its item stays where it is", Owner().Name());
        return;
    }
    object->SetParent(&Owner(), false);
    Transform& transform = object->GetTransform();
    // With no offset, no rotation and unit scale under its new parent, the item takes the anchor's
    // own position, rotation and scale.
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
    transform.SetLocalScale(Vector3(1.0f));
}
