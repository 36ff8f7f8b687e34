/*
 * Turns an item id into a touchable object: it loads the drop object, copies its collider's shape,
 * hangs it under this object and sees that a TransformableController is there for the touches. The
 * collider is copied before the drop object gets its new parent, so scale and bounds are read as
 * the asset manager delivered them. Parameters are applied only after a successful load.
 */
#include "trays/draggable/dropped_item.h"

#include "core/logging/deorvik.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "input_ui/touch/transformable_controller.h"
#include "trays/scroller/scroll_item_asset_manager.h"

void DroppedItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SFXTouchBegin", m_SFXTouchBegin);
    fields.Add("m_SFXTouchEnd", m_SFXTouchEnd);
    fields.Add("m_ItemId", m_ItemId);
}

bool DroppedItem::LoadDropItem(const std::string& itemId, const Parameters& parameters) {
    if (!LoadDropItem(itemId)) {
        return false;
    }
    LoadParameters(parameters);
    return true;
}

bool DroppedItem::LoadDropItem(const std::string& itemId) {
    // Set before anything can fail, so ItemId gives the requested id after a failed load too.
    m_ItemId = itemId;
    ScrollItemAssetManager* assets = ScrollItemAssetManager::Instance();
    if (assets == nullptr) {
        Deorvik::LogError("****** DroppedItem, LoadDropItem: the scene needs a ScrollItemAssetManager to support the "
                          "scroller.");
        return false;
    }
    SceneObject* dropObject = assets->LoadDropItem(itemId);
    if (dropObject == nullptr) {
        // This failure also destroys the object, unlike a missing asset manager, and the result is
        // false for both. A caller should not go on using the object after false.
        Destroy(&Owner());
        return false;
    }
    CopyColliderOf(*dropObject);
    dropObject->SetParent(&Owner(), false);
    dropObject->GetTransform().SetLocalPosition({});
    // The drop object is a child by now, so a controller that came with it is found and reused;
    // one is added only when there is none.
    auto* controller = Owner().GetComponentInChildren<TransformableController>();
    if (controller == nullptr) {
        controller = &Owner().AddComponent<TransformableController>();
    }
    controller->m_SFXTouchBegin = m_SFXTouchBegin;
    controller->m_SFXTouchEnd = m_SFXTouchEnd;
    controller->m_TouchPriority = m_TouchPriority;
    // Has to follow the three assignments, so that the update works with the new values.
    controller->UpdateTouchHandlerProperties();
    return true;
}

void DroppedItem::CopyColliderOf(const SceneObject& dropObject) {
    const Vector3 scale = dropObject.GetTransform().LocalScale();
    // A polygon is looked for first to keep its outline; other flat colliders become a rectangle
    // and solid ones a box.
    if (const auto* polygon = dropObject.GetComponentInChildren<PolygonCollider>()) {
        auto& own = Owner().AddComponent<PolygonCollider>();
        own.SetPoints(polygon->Points());
        own.SetOffset(polygon->Offset());
    } else if (const auto* flat = dropObject.GetComponentInChildren<Collider2D>()) {
        auto& own = Owner().AddComponent<RectCollider>();
        if (const auto* rect = dynamic_cast<const RectCollider*>(flat)) {
            // The collider now sits on this object, outside the drop object's own scale, so the
            // scale goes into the size: 2 by 3 at scale 0.5 becomes 1 by 1.5.
            own.SetSize(rect->Size() * Vector2(scale));
            own.SetOffset(rect->Offset());
        } else {
            // World bounds already include the scale, so it is not multiplied in again.
            own.SetSize(Vector2(flat->WorldBounds().size));
        }
    } else if (const auto* solid = dropObject.GetComponentInChildren<Collider3D>()) {
        auto& own = Owner().AddComponent<BoxCollider>();
        if (const auto* box = dynamic_cast<const BoxCollider*>(solid)) {
            own.SetSize(box->Size() * scale);
            own.SetCenter(box->Center());
        } else {
            own.SetSize(solid->WorldBounds().size);
        }
    } else {
        // Only logged: the load goes on and still returns true.
        Deorvik::LogError("DroppedItem has no Collider !");
    }
}
