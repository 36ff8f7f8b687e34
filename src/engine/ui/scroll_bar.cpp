/*
 * Turns a finger's place along the track into a value, and the value back into the handle's place.
 * Both ways use one relation: the handle's centre lies at half its size plus the value times the
 * room that the handle leaves free. A press takes hold of the handle or brings it to the finger,
 * and the drag that follows keeps the offset noted at the press.
 */
#include "engine/ui/scroll_bar.h"

#include "engine/scene/fields.h"

#include <algorithm>
#include <cmath>

void ScrollBar::Describe(Fields& fields) {
    TrackControl::Describe(fields);
    fields.Add("size", m_Size);
    fields.Add("numberOfSteps", m_NumberOfSteps);
}

void ScrollBar::OnEnable() {
    // Brings a size that did not pass through SetSize into range before the base class runs.
    m_Size = std::clamp(m_Size, 0.0f, 1.0f);
    TrackControl::OnEnable();
}

void ScrollBar::SetSize(float size) {
    const float clamped = std::clamp(size, 0.0f, 1.0f);
    if (clamped == m_Size) {
        return;
    }
    m_Size = clamped;
    UpdateVisuals();
}

float ScrollBar::ClampValue(float value) const {
    // Clamping would let a NaN through, so a value that is not finite becomes 0.
    float clamped = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (m_NumberOfSteps > 1) {
        const float stops = static_cast<float>(m_NumberOfSteps - 1);
        // Five steps make four intervals: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
        clamped = std::round(clamped * stops) / stops;
    }
    return clamped;
}

void ScrollBar::MoveHandleCentreTo(float along) {
    // With the handle filling the track there is nowhere to move it.
    const float room = 1.0f - m_Size;
    if (room <= 0.0f) {
        return;
    }
    // With a size of 0.2, a centre at 0.5 gives (0.5 - 0.1) / 0.8 = 0.5.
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
    // With a size of 0.2, a value of 1 puts the centre at 0.9, so the handle ends flush with the
    // track.
    float centre = m_Size * 0.5f + (1.0f - m_Size) * m_Value;
    if (IsReversed()) {
        centre = 1.0f - centre;
    }
    Vector2 at = low + size * 0.5f;
    at[axis] = low[axis] + size[axis] * centre;
    handle->SetPivot({0.5f, 0.5f});
    handle->SetSize(handleSize);
    PlaceInTrack(*handle, at);
}

void ScrollBar::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Cleared before the early returns, so that a drag never uses the hold of an earlier press.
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
