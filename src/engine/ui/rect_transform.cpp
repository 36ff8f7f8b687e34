/*
 * Derives a canvas element's rectangle on demand from its anchors, size delta, pivot and the
 * parent's rectangle. No result is cached, so a query climbs through the parents for as long as
 * the anchors stretch. LocalRect builds on Size, and the corner and hit queries build on
 * LocalRect. The setters for anchors and size delta take the old size first and raise SizeChanged
 * if the new one differs.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_canvas.h"

#include <glm/gtc/matrix_inverse.hpp>

void RectTransform::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("anchorMin", m_AnchorMin);
    fields.Add("anchorMax", m_AnchorMax);
    fields.Add("pivot", m_Pivot);
    fields.Add("size", m_SizeDelta);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    const Vector2 oldSize = Size();
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    TellSizeChanged(oldSize);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    const Vector2 oldSize = Size();
    m_SizeDelta = sizeDelta;
    TellSizeChanged(oldSize);
}

Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (!parent || m_AnchorMin == m_AnchorMax) {
        return m_SizeDelta;
    }
    // Anchors 0 and 1 in a parent 400 wide, with a size delta of -20, give a width of 380.
    return parent->Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    // The parent's share is the same before and after, so the whole difference goes into the size
    // delta: from 380 to 300, a delta of -20 becomes -100.
    SetSizeDelta(m_SizeDelta + (size - Size()));
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::OffsetMin() const {
    const Vector3 position = GetTransform().LocalPosition();
    return Vector2(position.x, position.y) - m_Pivot * Size() - AnchorMinPoint();
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    const Vector3 position = GetTransform().LocalPosition();
    // The position is the pivot's, so it takes only part of the change. With a pivot of 0.5 and a
    // change of 10, the width shrinks by 10 and the position moves by 5, which leaves the upper
    // right corner in place.
    const Vector2 shift = change * (Vector2(1.0f) - m_Pivot);
    SetSizeDelta(m_SizeDelta - change);
    GetTransform().SetLocalPosition({position.x + shift.x, position.y + shift.y, position.z});
}

Vector2 RectTransform::AnchorMinPoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        return {};
    }
    const Rect parentRect = parent->LocalRect();
    return Vector2(parentRect.x, parentRect.y) + parent->Size() * m_AnchorMin;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Transform& transform = GetTransform();
    return {transform.PointToWorld({rect.x, rect.y, 0.0f}),
            transform.PointToWorld({rect.x, rect.y + rect.height, 0.0f}),
            transform.PointToWorld({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            transform.PointToWorld({rect.x + rect.width, rect.y, 0.0f})};
}

bool RectTransform::ContainsWorldPoint(Vector3 point) const {
    // Tested in local space, so rotation and scale are accounted for. Depth is ignored, and a
    // point on an edge counts as inside.
    const Vector4 local = glm::inverse(GetTransform().LocalToWorld()) * Vector4(point, 1.0f);
    const Rect rect = LocalRect();
    return local.x >= rect.x && local.x <= rect.x + rect.width && local.y >= rect.y && local.y <= rect.y + rect.height;
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPosition) const {
    const UICanvas* canvas = Owner().GetComponentInParent<UICanvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Vector3 world = camera->ScreenToWorld(screenPosition);
    // The camera's depth is dropped: the point is taken on the world plane where z is 0.
    const Vector4 local = glm::inverse(GetTransform().LocalToWorld()) * Vector4(world.x, world.y, 0.0f, 1.0f);
    return Vector2(local.x, local.y);
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::TellSizeChanged(Vector2 oldSize) {
    if (Size() != oldSize) {
        SizeChanged.Raise();
    }
}
