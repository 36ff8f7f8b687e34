/*
 * Builds a mesh from the stop zone's polygon and flashes it by a chain of fades. StartPulse shows
 * the mesh and starts the first fade. Each fade ends in FadeComplete, which flips the visible
 * state and either starts the opposite fade or hides the mesh.
 */
#include "worldmap/scenery/hot_spot.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "worldmap/entities/components/stop_zone.h"

void HotSpot::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_StopZone", m_StopZone);
    fields.Add("m_HotSpotColor", m_HotSpotColor);
    fields.AddMethod("FadeIn", this, &HotSpot::FadeIn);
    fields.AddMethod("FadeOut", this, &HotSpot::FadeOut);
    fields.AddMethod("FadeToggle", this, &HotSpot::FadeToggle);
    fields.AddMethod("StartPulse", this, &HotSpot::StartPulse);
    fields.AddMethod("StopPulse", this, &HotSpot::StopPulse);
}

void HotSpot::StartPulse(int count) {
    if (m_IsPulsing || m_IsVisible) {
        return;
    }
    // A count of 3 gives 6 fades. A count of 0 still flashes once, since FadeComplete fades a
    // visible spot out again.
    m_PulseCount = 2 * count;
    m_IsPulsing = true;
    SetMeshEnabled(true);
    FadeIn();
}

void HotSpot::StopPulse() {
    m_IsPulsing = false;
    // A running fade is left to end, and FadeComplete then brings the spot to rest.
    if (!m_IsFading && m_IsVisible) {
        FadeOut();
    }
}

void HotSpot::OnCreate() {
    if (!m_StopZone) {
        Log::Error("HotSpot is missing reference to StopZone! ({})", Owner().Path());
        return;
    }
    GetTransform().SetPosition(WithZ(m_StopZone->GetTransform().Position(), GetTransform().Position().z));
    m_MeshRenderer = Owner().GetOrAddComponent<MeshRenderer>();
    m_MeshRenderer->SetMesh(CreateMesh());
    // SetAlpha also tints the mesh, so it has to follow the renderer's creation.
    SetAlpha(0.0f);
    SetMeshEnabled(false);
}

std::shared_ptr<Mesh> HotSpot::CreateMesh() const {
    std::vector<Vector3> vertices;
    for (const Vector2& point : Ref(m_StopZone->GetComponent<PolygonCollider>())->Points()) {
        vertices.push_back(WithZ(point, -1.0f));
    }
    std::vector<int> fan;
    // A fan around vertex 0: four corners give the triangles 0 1 2 and 0 2 3, and fewer than three
    // corners give none.
    for (int i = 2; i < std::ssize(vertices); ++i) {
        fan.insert(fan.end(), {0, i - 1, i});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(fan));
    return mesh;
}

void HotSpot::Fade(bool directionIn) {
    m_IsFading = true;
    Tween::Value(Owner(), m_CurrentAlpha, directionIn ? MAX_ALPHA : 0.0f, FADE_TIME, {this, &HotSpot::SetAlpha})
        .OnComplete({this, &HotSpot::FadeComplete});
}

void HotSpot::FadeComplete() {
    m_IsFading = false;
    m_IsVisible = !m_IsVisible;
    // For one flash the count goes from 2 to 1 after the fade in, which starts the fade out, and
    // then to 0, which hides the mesh.
    m_PulseCount = std::max(m_PulseCount - 1, 0);
    m_IsPulsing = m_IsPulsing && m_PulseCount > 0;
    if (m_IsPulsing || m_IsVisible) {
        FadeToggle();
    } else {
        SetMeshEnabled(false);
    }
}

void HotSpot::SetAlpha(float alpha) {
    m_CurrentAlpha = alpha;
    if (m_MeshRenderer) {
        m_MeshRenderer->SetTint(m_HotSpotColor.WithAlpha(alpha));
    }
}

void HotSpot::SetMeshEnabled(bool enabled) {
    if (m_MeshRenderer) {
        m_MeshRenderer->SetEnabled(enabled);
    }
}
