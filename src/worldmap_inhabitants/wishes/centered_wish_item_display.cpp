/*
 * Lets the base class fit the picture, then measures the joint bounds of what it draws and shifts
 * the anchor so that their centre lies where the anchor stood.
 */
#include "worldmap_inhabitants/wishes/centered_wish_item_display.h"

#include "engine/math/bounds.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace {

/// Below this the bubble is shrunk to nothing, as before it appears, and says nothing of where its picture lies.
constexpr float SMALLEST_SCALE = 1e-4f;

} // namespace

void CenteredWishItemDisplay::RescaleItemToCollider() {
    Transform* anchor = ItemAnchor();
    if (anchor == nullptr) {
        return;
    }
    // Home is stored once and restored before each measurement, so repeated calls do not add their
    // shifts together.
    if (!m_AnchorHome) {
        m_AnchorHome = anchor->LocalPosition();
    }
    anchor->SetLocalPosition(*m_AnchorHome);
    WishBubbleItemDisplay::RescaleItemToCollider();

    std::optional<Bounds> drawn;
    for (const Renderer* renderer : anchor->Owner().GetComponentsInChildren<Renderer>()) {
        if (!drawn) {
            drawn = renderer->WorldBounds();
        } else {
            drawn->Encapsulate(renderer->WorldBounds());
        }
    }
    const Vector3 scale = anchor->WorldScale();
    const Vector3 own = anchor->LocalScale();
    if (!drawn || std::abs(scale.x) < SMALLEST_SCALE || std::abs(scale.y) < SMALLEST_SCALE) {
        return;
    }
    // The shift is in world units but the anchor moves in its parent's. With a world scale of 0.5
    // and an own scale of 0.25 the parent's is 2, so a shift of 1 becomes 0.5.
    const Vector3 shift = drawn->center - anchor->Position();
    const Vector2 parentScale(scale.x / own.x, scale.y / own.y);
    anchor->SetLocalPosition(
        {m_AnchorHome->x - shift.x / parentScale.x, m_AnchorHome->y - shift.y / parentScale.y, m_AnchorHome->z});
}
