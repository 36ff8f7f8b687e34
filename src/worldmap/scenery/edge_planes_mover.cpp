/*
 * Places four edge objects around the camera on each update, so they follow both its moves and its
 * zoom.
 */
#include "worldmap/scenery/edge_planes_mover.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

void EdgePlanesMover::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_WorldMapCamera", m_WorldMapCamera, Required);
    fields.Add("m_LeftEdge", m_LeftEdge, Required);
    fields.Add("m_RightEdge", m_RightEdge, Required);
    fields.Add("m_TopEdge", m_TopEdge, Required);
    fields.Add("m_BottomEdge", m_BottomEdge, Required);
}

void EdgePlanesMover::OnUpdate() {
    const Vector3 center = WithZ(m_WorldMapCamera->GetTransform().Position(), Z_POSITION);
    // The orthographic size serves as half the view's height: 300 at an aspect of 1.5 puts top and
    // bottom 300 from the center, left and right 450.
    const Vector3 up(0, m_WorldMapCamera->OrthographicSize(), 0);
    const Vector3 right(up.y * Screen::Aspect(), 0, 0);
    m_LeftEdge->SetPosition(center - right);
    m_RightEdge->SetPosition(center + right);
    m_TopEdge->SetPosition(center + up);
    m_BottomEdge->SetPosition(center - up);
}
