#include "engine/ui/scroll_bar.h"

#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

void ScrollBar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("value", m_Value);
    fields.Add("size", m_Size);
    fields.Add("numberOfSteps", m_NumberOfSteps);
    fields.Add("direction", m_Direction);
    fields.Add("handleRect", m_HandleRect);
    fields.Add("trackRect", m_TrackRect);
}

void ScrollBar::OnEnable() {
    Selectable::OnEnable();
    m_Value = ClampValue(m_Value);
    m_Size = std::clamp(m_Size, 0.0f, 1.0f);
    UpdateVisuals();
}

void ScrollBar::SetValue(float value) {
    Set(value, true);
}

void ScrollBar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void ScrollBar::SetSize(float size) {
    const float clamped = std::clamp(size, 0.0f, 1.0f);
    if (clamped == m_Size) {
        return;
    }
    m_Size = clamped;
    UpdateVisuals();
}

int ScrollBar::Axis() const {
    return m_Direction == eDirection::LeftToRight || m_Direction == eDirection::RightToLeft ? 0 : 1;
}

bool ScrollBar::IsReversed() const {
    return m_Direction == eDirection::RightToLeft || m_Direction == eDirection::TopToBottom;
}

RectTransform* ScrollBar::Track() const {
    return m_TrackRect ? m_TrackRect.Get() : GetComponent<RectTransform>();
}

float ScrollBar::ClampValue(float value) const {
    float clamped = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (m_NumberOfSteps > 1) {
        const float stops = static_cast<float>(m_NumberOfSteps - 1);
        clamped = std::round(clamped * stops) / stops;
    }
    return clamped;
}

void ScrollBar::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == m_Value) {
        return;
    }
    m_Value = clamped;
    UpdateVisuals();
    if (!notify) {
        return;
    }
    // A handler may add or remove handlers, or destroy the bar.
    const std::vector<Callback<float>> handlers = onValueChanged;
    for (const Callback<float>& handler : handlers) {
        if (handler) {
            handler(m_Value);
        }
    }
}

std::optional<float> ScrollBar::AlongTrack(Vector2 screenPosition) const {
    const RectTransform* track = Track();
    if (!track) {
        return std::nullopt;
    }
    const std::optional<Vector2> local = track->ScreenPointToLocal(screenPosition);
    const Rect area = track->LocalRect();
    const int axis = Axis();
    const float length = axis == 0 ? area.width : area.height;
    if (!local || length <= 0.0f) {
        return std::nullopt;
    }
    const float start = axis == 0 ? area.x : area.y;
    const float along = ((*local)[axis] - start) / length;
    return IsReversed() ? 1.0f - along : along;
}

void ScrollBar::MoveHandleCentreTo(float along) {
    // With the handle filling the track there is nowhere to move it.
    const float room = 1.0f - m_Size;
    if (room <= 0.0f) {
        return;
    }
    SetValue((along - m_Size * 0.5f) / room);
}

void ScrollBar::UpdateVisuals() {
    RectTransform* track = Track();
    RectTransform* handle = m_HandleRect.Get();
    if (!track || !handle) {
        return;
    }
    const Rect area = track->LocalRect();
    const int axis = Axis();
    const Vector2 low{area.x, area.y};
    const Vector2 size{area.width, area.height};
    Vector2 handleSize = size;
    handleSize[axis] = size[axis] * m_Size;
    float centre = m_Size * 0.5f + (1.0f - m_Size) * m_Value;
    if (IsReversed()) {
        centre = 1.0f - centre;
    }
    Vector2 at = low + size * 0.5f;
    at[axis] = low[axis] + size[axis] * centre;
    handle->SetPivot({0.5f, 0.5f});
    handle->SetSize(handleSize);
    // The handle keeps its own depth in front of the track.
    const float depth = handle->GetTransform().Position().z;
    Vector3 world = track->GetTransform().PointToWorld({at, 0.0f});
    world.z = depth;
    handle->GetTransform().SetPosition(world);
}

void ScrollBar::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    m_GrabOffset = 0.0f;
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    const std::optional<float> along = AlongTrack(data.position);
    if (!along) {
        return;
    }
    const float centre = m_Size * 0.5f + (1.0f - m_Size) * m_Value;
    if (std::abs(*along - centre) <= m_Size * 0.5f) {
        // Taken by the handle: it keeps the finger where it took hold.
        m_GrabOffset = *along - centre;
        return;
    }
    MoveHandleCentreTo(*along);
}

void ScrollBar::OnBeginDrag(const PointerEventData&) {
    m_IsDragging = true;
}

void ScrollBar::OnDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (const std::optional<float> along = AlongTrack(data.position)) {
        MoveHandleCentreTo(*along - m_GrabOffset);
    }
}

void ScrollBar::OnEndDrag(const PointerEventData&) {
    m_IsDragging = false;
}
