/*
 * Fits the box collider to the rectangle on the same object once, at creation; a rectangle that
 * changes size later needs another call to MatchSize.
 */
#include "input_ui/canvas/elements/oui_touch_blocker.h"

#include "engine/physics/colliders_3d.h"
#include "engine/ui/rect_transform.h"

namespace OrvikStudios::OrvikUI {

void OUITouchBlocker::MatchSize(BoxCollider* collider, const RectTransform* rect) {
    if (!collider || !rect) {
        return;
    }
    const Vector2 size = rect->Size();
    collider->SetSize({size.x, size.y, 0.0f});
}

void OUITouchBlocker::OnCreate() {
    TouchBlocker::OnCreate();
    MatchSize(GetComponent<BoxCollider>(), GetComponent<RectTransform>());
}

} // namespace OrvikStudios::OrvikUI
