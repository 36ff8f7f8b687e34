/*
 * Holds a value along a track and converts between screen points, shares of the track and
 * positions in the scene. A new value goes through Set, which clamps it, stores it, redraws and
 * then tells the handlers; derived controls supply the clamping and the drawing.
 */
#include "engine/ui/track_control.h"

#include "engine/scene/fields.h"

void TrackControl::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("value", m_Value);
    fields.Add("direction", m_Direction);
    fields.Add("handleRect", m_HandleRect);
    fields.Add("trackRect", m_TrackRect);
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    // The described value may lie outside the bounds. It is corrected without telling handlers,
    // and drawn even if unchanged, which Set would skip.
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

void TrackControl::SetValue(float value) {
    Set(value, true);
}

void TrackControl::SetValueWithoutNotify(float value) {
    Set(value, false);
}

int TrackControl::Axis() const {
    // The result also serves as the index into a Vector2.
    return m_Direction == eDirection::LeftToRight || m_Direction == eDirection::RightToLeft ? 0 : 1;
}

bool TrackControl::IsReversed() const {
    return m_Direction == eDirection::RightToLeft || m_Direction == eDirection::TopToBottom;
}

RectTransform* TrackControl::Track() const {
    return m_TrackRect ? m_TrackRect.Get() : GetComponent<RectTransform>();
}

void TrackControl::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Compared after clamping: with an upper bound of 1 and the value at 1, setting 5 changes
    // nothing and calls no handler.
    if (clamped == m_Value) {
        return;
    }
    m_Value = clamped;
    UpdateVisuals();
    if (!notify) {
        return;
    }
    // A handler may add or remove handlers, or destroy the control.
    const std::vector<Callback<float>> handlers = onValueChanged;
    for (const Callback<float>& handler : handlers) {
        if (handler) {
            handler(m_Value);
        }
    }
}

std::optional<float> TrackControl::AlongTrack(Vector2 screenPosition) const {
    const RectTransform* track = Track();
    if (!track) {
        return std::nullopt;
    }
    const std::optional<Vector2> local = track->ScreenPointToLocal(screenPosition);
    const Rect area = track->LocalRect();
    const int axis = Axis();
    const float length = axis == 0 ? area.width : area.height;
    // An empty track would divide by zero below.
    if (!local || length <= 0.0f) {
        return std::nullopt;
    }
    const float start = axis == 0 ? area.x : area.y;
    // On a track that starts at -100 and is 200 long, a local 50 gives 150 / 200 = 0.75, or 0.25
    // when reversed.
    const float along = ((*local)[axis] - start) / length;
    return IsReversed() ? 1.0f - along : along;
}

void TrackControl::PlaceInTrack(RectTransform& rect, Vector2 at) const {
    const RectTransform* track = Track();
    if (!track) {
        return;
    }
    // Read before the move, since the converted point brings the track's own z.
    const float depth = rect.GetTransform().Position().z;
    Vector3 world = track->GetTransform().PointToWorld({at, 0.0f});
    world.z = depth;
    rect.GetTransform().SetPosition(world);
}
