/*
 * Turns presses and drags along a track into a value between two bounds, and sizes the fill and
 * places the handle from that value. A pointer position becomes a share of the track in MoveTo,
 * SetNormalizedValue maps the share onto the range, and the base's Set calls back into ClampValue
 * and UpdateVisuals. Drawing reads only the stored value and bounds, so a change of either has to
 * be followed by UpdateVisuals.
 */
#include "engine/ui/slider.h"

#include "engine/scene/fields.h"

#include <algorithm>
#include <cmath>

void Slider::Describe(Fields& fields) {
    TrackControl::Describe(fields);
    fields.Add("minValue", m_MinValue);
    fields.Add("maxValue", m_MaxValue);
    fields.Add("wholeNumbers", m_WholeNumbers);
    fields.Add("fillRect", m_FillRect);
}

// Equal bounds would divide by zero, so they give 0. Bounds in falling order still work: from 10
// to 0, the value 7.5 gives -2.5 / -10 = 0.25.
float Slider::NormalizedValue() const {
    if (m_MaxValue == m_MinValue) {
        return 0.0f;
    }
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

// From 0 to 10, a share of 0.25 asks for 2.5. With whole numbers on, ClampValue makes that 3, so
// NormalizedValue then reads 0.3.
void Slider::SetNormalizedValue(float normalized) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetRange(float minValue, float maxValue) {
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    Set(m_Value, true);
    // Set returns before drawing when the value stays the same, yet its place moves with the
    // bounds: 5 lies halfway in 0 to 10 but a quarter along 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_WholeNumbers = wholeNumbers;
    Set(m_Value, true);
    UpdateVisuals();
}

// std::clamp requires its lower bound first, so the bounds are sorted here. Halves round away from
// zero: 2.5 becomes 3.
float Slider::ClampValue(float value) const {
    const float low = std::min(m_MinValue, m_MaxValue);
    const float high = std::max(m_MinValue, m_MaxValue);
    float clamped = std::clamp(value, low, high);
    if (m_WholeNumbers) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::MoveTo(Vector2 screenPosition) {
    // Without a position on the track the value stays as it was; a share beyond either end is
    // clamped by SetNormalizedValue.
    if (const std::optional<float> along = AlongTrack(screenPosition)) {
        SetNormalizedValue(*along);
    }
}

void Slider::UpdateVisuals() {
    const RectTransform* track = Track();
    if (!track) {
        return;
    }
    // The fill and the handle are placed in the track's space, each at its own depth.
    const Rect area = track->LocalRect();
    const int axis = Axis();
    const float normalized = IsReversed() ? 1.0f - NormalizedValue() : NormalizedValue();
    const Vector2 low{area.x, area.y};
    const Vector2 size{area.width, area.height};
    if (RectTransform* fill = m_FillRect.Get()) {
        Vector2 fillSize = size;
        fillSize[axis] = size[axis] * NormalizedValue();
        Vector2 pivot{0.5f, 0.5f};
        // The pivot sits on the edge where the direction starts, so the fill grows away from it.
        // On a track from x -100 to 100, running right to left at 0.25, the fill is 50 wide and
        // ends at 100, while the handle stands at -100 + 200 * 0.75 = 50, the fill's free end.
        pivot[axis] = IsReversed() ? 1.0f : 0.0f;
        Vector2 at = low + size * 0.5f;
        at[axis] = IsReversed() ? low[axis] + size[axis] : low[axis];
        fill->SetPivot(pivot);
        fill->SetSize(fillSize);
        PlaceInTrack(*fill, at);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vector2 at = low + size * 0.5f;
        at[axis] = low[axis] + size[axis] * normalized;
        PlaceInTrack(*handle, at);
    }
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) {
        MoveTo(data.position);
    }
}

// Nothing to prepare: each drag event brings an absolute position, so no starting point is kept.
void Slider::OnBeginDrag(const PointerEventData&) {}

void Slider::OnDrag(const PointerEventData& data) {
    // Checked on every event, so a slider switched off in the middle of a drag stops following the
    // pointer.
    if (IsActiveAndEnabled() && IsInteractable()) {
        MoveTo(data.position);
    }
}

void Slider::OnEndDrag(const PointerEventData&) {}
