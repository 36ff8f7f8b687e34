#include "engine/ui/slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("minValue", m_MinValue);
    fields.Add("maxValue", m_MaxValue);
    fields.Add("value", m_Value);
    fields.Add("wholeNumbers", m_WholeNumbers);
    fields.Add("direction", m_Direction);
    fields.Add("fillRect", m_FillRect);
    fields.Add("handleRect", m_HandleRect);
    fields.Add("trackRect", m_TrackRect);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    if (m_MaxValue == m_MinValue) {
        return 0.0f;
    }
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetRange(float minValue, float maxValue) {
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_WholeNumbers = wholeNumbers;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    const float low = std::min(m_MinValue, m_MaxValue);
    const float high = std::max(m_MinValue, m_MaxValue);
    float clamped = std::clamp(value, low, high);
    if (m_WholeNumbers) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == m_Value) {
        return;
    }
    m_Value = clamped;
    UpdateVisuals();
    if (!notify) {
        return;
    }
    // A handler may add or remove handlers, or destroy the slider.
    const std::vector<Callback<float>> handlers = onValueChanged;
    for (const Callback<float>& handler : handlers) {
        if (handler) {
            handler(m_Value);
        }
    }
}

bool Slider::IsReversed() const {
    return m_Direction == eDirection::RightToLeft || m_Direction == eDirection::TopToBottom;
}

int Slider::Axis() const {
    return m_Direction == eDirection::LeftToRight || m_Direction == eDirection::RightToLeft ? 0 : 1;
}

void Slider::MoveTo(Vector2 screenPosition) {
    RectTransform* track = m_TrackRect ? m_TrackRect.Get() : GetComponent<RectTransform>();
    if (!track) {
        return;
    }
    const std::optional<Vector2> local = track->ScreenPointToLocal(screenPosition);
    const Rect area = track->LocalRect();
    const int axis = Axis();
    const float length = axis == 0 ? area.width : area.height;
    if (!local || length <= 0.0f) {
        return;
    }
    const float start = axis == 0 ? area.x : area.y;
    float normalized = std::clamp(((*local)[axis] - start) / length, 0.0f, 1.0f);
    if (IsReversed()) {
        normalized = 1.0f - normalized;
    }
    SetNormalizedValue(normalized);
}

void Slider::UpdateVisuals() {
    RectTransform* track = m_TrackRect ? m_TrackRect.Get() : GetComponent<RectTransform>();
    if (!track) {
        return;
    }
    // The fill and the handle are placed in the track's space, each at its own depth.
    const Rect area = track->LocalRect();
    const int axis = Axis();
    const float normalized = IsReversed() ? 1.0f - NormalizedValue() : NormalizedValue();
    const Vector2 low{area.x, area.y};
    const Vector2 size{area.width, area.height};
    const Transform& trackTransform = track->GetTransform();
    if (RectTransform* fill = m_FillRect.Get()) {
        const float shown = IsReversed() ? 1.0f - normalized : normalized;
        Vector2 fillSize = size;
        fillSize[axis] = size[axis] * shown;
        Vector2 pivot{0.5f, 0.5f};
        pivot[axis] = IsReversed() ? 1.0f : 0.0f;
        Vector2 at = low + size * 0.5f;
        at[axis] = IsReversed() ? low[axis] + size[axis] : low[axis];
        fill->SetPivot(pivot);
        fill->SetSize(fillSize);
        const float depth = fill->GetTransform().Position().z;
        Vector3 world = trackTransform.PointToWorld({at, 0.0f});
        world.z = depth;
        fill->GetTransform().SetPosition(world);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vector2 at = low + size * 0.5f;
        at[axis] = low[axis] + size[axis] * normalized;
        const float depth = handle->GetTransform().Position().z;
        Vector3 world = trackTransform.PointToWorld({at, 0.0f});
        world.z = depth;
        handle->GetTransform().SetPosition(world);
    }
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) {
        MoveTo(data.position);
    }
}

void Slider::OnBeginDrag(const PointerEventData&) {}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        MoveTo(data.position);
    }
}

void Slider::OnEndDrag(const PointerEventData&) {}
