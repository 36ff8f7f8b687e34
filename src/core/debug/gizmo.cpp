/*
 * Runs debug shapes that can hide for a while or destroy themselves after a delay. OnStart
 * prepares the timers; OnUpdate moves them on and then calls the subclass's Draw, which submits
 * its lines again in each visible frame. The timers advance even while debug lines are switched
 * off.
 */
#include "core/debug/gizmo.h"

#include "engine/base/per_app.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/scene/fields.h"

void Gizmo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("IsAutoDestroy", IsAutoDestroy);
    fields.Add("AutoDestroyDelay", AutoDestroyDelay);
    fields.Add("Color", Color);
}

namespace {

struct GizmoCameras {
    std::vector<Ref<Camera>> ignored;
};

} // namespace

// Handed out by reference, so a camera added through one shape is ignored by all shapes of the
// app.
std::vector<Ref<Camera>>& Gizmo::IgnoredCameras() {
    return PerApp<GizmoCameras>::Get().ignored;
}

void Gizmo::Hide(float hiddenTime) {
    m_HideTimer.Start(hiddenTime);
}

void Gizmo::DestroyGizmo() {
    // Takes the whole owning object, not just this component.
    Destroy(&Owner());
}

void Gizmo::OnStart() {
    m_HideTimer.SetIsHandlingPauseManager(true);
    // The delay is read once here, so it must be set before OnStart. Clearing IsAutoDestroy later
    // holds the countdown, since OnUpdate then stops moving that timer.
    if (IsAutoDestroy) {
        m_AutoDestroyTimer.SetIsHandlingPauseManager(true);
        m_AutoDestroyTimer.m_OnDone = {this, &Gizmo::DestroyGizmo};
        m_AutoDestroyTimer.Start(AutoDestroyDelay);
    }
}

void Gizmo::OnUpdate() {
    if (IsAutoDestroy) {
        m_AutoDestroyTimer.Update();
    }
    m_HideTimer.Update();
    if (!IsHidden() && DebugLines::IsShown()) {
        Draw();
    }
}

void GizmoDot::Describe(Fields& fields) {
    Gizmo::Describe(fields);
    fields.Add("Radius", Radius);
    fields.Add("Position", Position);
}

void GizmoDot::Draw() const {
    DebugLines::AddCircle(Position, Radius, Color, 0.0f, IgnoredCameras());
}

void GizmoLine::Describe(Fields& fields) {
    Gizmo::Describe(fields);
    fields.Add("BeginPosition", BeginPosition);
    fields.Add("EndPosition", EndPosition);
}

void GizmoLine::Draw() const {
    DebugLines::Add(BeginPosition, EndPosition, Color, 0.0f, IgnoredCameras());
}

void GizmoPolygon::Describe(Fields& fields) {
    Gizmo::Describe(fields);
    fields.Add("Pollygon2D", Pollygon2D);
}

void GizmoPolygon::Draw() const {
    if (!Pollygon2D) {
        return;
    }
    const Vector2 origin = Pollygon2D->GetTransform().Position();
    const std::vector<Vector2>& points = Pollygon2D->Points();
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo closes the outline: of 4 points, point 3 joins 4 % 4 = 0. With no points the
        // loop body never runs, so nothing is divided by zero.
        DebugLines::Add(origin + points[i], origin + points[(i + 1) % points.size()], Color, 0.0f, IgnoredCameras());
    }
}
