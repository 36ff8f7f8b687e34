/*
 * At start, gives the scroll area a fixed bottom offset if the owner's parent has at least two
 * children, the owner included; otherwise the scene's layout stays.
 */
#include "network/ui/ui_resize_scroll_rect.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

void UIResizeScrollRect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScrollRect", m_ScrollRect, Required);
}

void UIResizeScrollRect::OnStart() {
    const SceneObject* parent = Owner().Parent();
    if (!parent || parent->ChildCount() < 2) {
        return;
    }
    m_ScrollRect->SetBottomOffset(SHARED_BOTTOM_OFFSET);
}
