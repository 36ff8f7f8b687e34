/*
 * Fades a graphic's tint and works out the colour, rectangle and bounds it is drawn and hit with.
 * CrossFadeColor stores the ends and length of a fade, and OnUpdate moves m_Tint along until it
 * equals m_TintTo, which is also the sign that no fade is running.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_canvas.h"

#include <algorithm>

void Graphic::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("color", m_Color);
    fields.Add("raycastTarget", m_RaycastTarget);
}

void Graphic::OnCreate() {
    Renderer::OnCreate();
    if (!SharedMaterial()) {
        SetSharedMaterial(Material::Default());
    }
}

void Graphic::CrossFadeColor(const Color& target, float seconds, bool ignoreTimeScale, bool useAlpha) {
    // Without `useAlpha` the alpha stays where it stands now, even in the middle of another fade.
    const Color end = useAlpha ? target : target.WithAlpha(m_Tint.a);
    m_TintFrom = m_Tint;
    m_TintTo = end;
    m_FadeElapsed = 0.0f;
    m_FadeSeconds = std::max(seconds, 0.0f);
    m_FadeIgnoresTimeScale = ignoreTimeScale;
    if (m_FadeSeconds == 0.0f) {
        m_Tint = end;
    }
}

void Graphic::OnUpdate() {
    if (m_Tint == m_TintTo) {
        return;
    }
    m_FadeElapsed += m_FadeIgnoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // The last step writes the end value exactly, so that a comparison with it holds.
    if (m_FadeElapsed >= m_FadeSeconds) {
        m_Tint = m_TintTo;
        return;
    }
    // After 0.05 of 0.2 seconds t is 0.25, a quarter of the way. A zero length never gets here.
    const float t = m_FadeElapsed / m_FadeSeconds;
    m_Tint = m_TintFrom + (m_TintTo - m_TintFrom) * t;
}

RectTransform* Graphic::Rectangle() const {
    return GetComponent<RectTransform>();
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = Rectangle();
    // Without a rect transform, a 100 by 100 square centred on the origin stands in.
    return rect ? rect->LocalRect() : Rect{-50.0f, -50.0f, 100.0f, 100.0f};
}

Color Graphic::DrawColor() const {
    Color color = m_Color * m_Tint;
    color.a *= CanvasGroup::AlphaAt(Owner());
    return color;
}

Bounds Graphic::LocalBounds() const {
    const Rect area = LocalRect();
    return {{area.Center(), 0.0f}, {area.Size(), 0.0f}};
}
