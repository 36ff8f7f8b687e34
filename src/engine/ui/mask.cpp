/*
 * Works out what limits the drawing of a graphic and applies it to the painter for the lifetime of
 * a MaskedDrawing. Both kinds of limit come from walking up the ancestors: rectangles are
 * intersected into one clip area, while mask graphics are gathered as a list of outlines.
 */
#include "engine/ui/mask.h"

#include "engine/base/log.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void RectMask2D::OnCreate() {
    // Without a rectangle the mask leaves nothing below it visible.
    if (!GetComponent<RectTransform>()) {
        Log::Error("{}: the mask has no rect transform to clip to", Owner().Path());
    }
}

// Takes the box around the corners along the world axes, so a rotated mask clips to more than its
// own shape: a square of 100 turned by 45 degrees gives a box about 141 wide.
Rect RectMask2D::WorldArea() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        return {};
    }
    const auto corners = rect->WorldCorners();
    Vector2 low{corners[0]};
    Vector2 high{corners[0]};
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::FromCorners(low, high);
}

// The walk starts at the parent, so a mask does not clip graphics on its own object. An empty
// optional means no limit, unlike an area of zero size.
std::optional<Rect> RectMask2D::ClipAreaAt(const SceneObject& object) {
    std::optional<Rect> area;
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) {
        for (const RectMask2D* mask : at->GetComponents<RectMask2D>()) {
            if (!mask->IsActiveAndEnabled()) {
                continue;
            }
            const Rect limit = mask->WorldArea();
            if (!area) {
                area = limit;
                continue;
            }
            const Vector2 low = glm::max(area->Min(), limit.Min());
            // Masks that do not overlap give an empty area instead of an inverted one: 0 to 10
            // with 20 to 30 becomes 20 to 20.
            const Vector2 high = glm::max(low, glm::min(area->Max(), limit.Max()));
            area = Rect::FromCorners(low, high);
        }
    }
    return area;
}

std::vector<Renderer*> Mask::OutlinesAt(const SceneObject& object) {
    std::vector<Renderer*> outlines;
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) {
        for (const Mask* mask : at->GetComponents<Mask>()) {
            Graphic* graphic = mask->GetComponent<Graphic>();
            if (mask->IsActiveAndEnabled() && graphic && graphic->IsActiveAndEnabled()) {
                // Inserting at the front puts the outermost mask first, although the walk meets
                // the innermost first.
                outlines.insert(outlines.begin(), graphic);
            }
        }
    }
    return outlines;
}

void Mask::Describe(Fields& fields) {
    RectMask2D::Describe(fields);
    fields.Add("showMaskGraphic", m_ShowMaskGraphic);
}

MaskedDrawing::MaskedDrawing(Painter& painter, const Graphic& graphic) : m_Painter(painter) {
    painter.SetClip(RectMask2D::ClipAreaAt(graphic.Owner()));
    painter.SetStencilMasks(Mask::OutlinesAt(graphic.Owner()));
    // A mask graphic set not to show is hidden only in normal drawing, as its shape is still
    // needed while an outline is drawn.
    if (!painter.IsDrawingOutline()) {
        const Mask* mask = graphic.GetComponent<Mask>();
        m_IsHidden = mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic();
    }
}

// Clears the limits instead of restoring earlier ones, so two of these must not overlap on one
// painter.
MaskedDrawing::~MaskedDrawing() {
    m_Painter.SetStencilMasks({});
    m_Painter.SetClip(std::nullopt);
}
