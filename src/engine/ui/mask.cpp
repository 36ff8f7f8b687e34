#include "engine/ui/mask.h"

#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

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
            const Vector2 high = glm::max(low, glm::min(area->Max(), limit.Max()));
            area = Rect::FromCorners(low, high);
        }
    }
    return area;
}

void Mask::Describe(Fields& fields) {
    RectMask2D::Describe(fields);
    fields.Add("showMaskGraphic", m_ShowMaskGraphic);
}

void Mask::OnEnable() {
    // The graphic still takes touches when it is not shown.
    if (!m_ShowMaskGraphic) {
        if (Graphic* graphic = GetComponent<Graphic>()) {
            graphic->SetColor(graphic->GetColor().WithAlpha(0.0f));
        }
    }
}
