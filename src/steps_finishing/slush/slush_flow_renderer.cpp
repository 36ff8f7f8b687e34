/*
 * Keeps the look and shape of a stream piece in plain fields and copies them to the engine
 * renderer that draws it: a line renderer for a ribbon, a mesh renderer for a blob. The ribbon's
 * width, colour and point setters store the value first, then push the whole pair or list, so the
 * fields hold the current state even with no renderer attached. Materials are the exception: they
 * live in the renderer alone, so one set without a renderer is dropped.
 */
#include "steps_finishing/slush/slush_flow_renderer.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

void SlushFlowRenderer::Describe(Fields& fields) {
    Component::Describe(fields);
}

void SlushLineRenderer::Describe(Fields& fields) {
    SlushFlowRenderer::Describe(fields);
    fields.Add("m_StartWidth", m_StartWidth);
    fields.Add("m_EndWidth", m_EndWidth);
    fields.Add("m_StartColor", m_StartColor);
    fields.Add("m_EndColor", m_EndColor);
}

void SlushLineRenderer::OnEnable() {
    SlushFlowRenderer::OnEnable();
    // A renderer handed over earlier through SetLineRenderer wins; the owner is searched only when
    // none is held, so enabling again does not replace it.
    if (!m_LineRenderer) {
        m_LineRenderer = Owner().GetComponent<LineRenderer>();
    }
}

std::shared_ptr<Material> SlushLineRenderer::SharedMaterial() const {
    return m_LineRenderer ? m_LineRenderer->SharedMaterial() : nullptr;
}

void SlushLineRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_LineRenderer) {
        m_LineRenderer->SetSharedMaterial(std::move(material));
    }
}

void SlushLineRenderer::SetStartWidth(float width) {
    m_StartWidth = width;
    ApplyWidths();
}

void SlushLineRenderer::SetEndWidth(float width) {
    m_EndWidth = width;
    ApplyWidths();
}

void SlushLineRenderer::SetStartColor(const Color& color) {
    m_StartColor = color;
    ApplyColors();
}

void SlushLineRenderer::SetEndColor(const Color& color) {
    m_EndColor = color;
    ApplyColors();
}

void SlushLineRenderer::SetUseWorldSpace(bool useWorldSpace) {
    m_UseWorldSpace = useWorldSpace;
    if (m_LineRenderer) {
        m_LineRenderer->SetWorldSpace(useWorldSpace);
    }
}

void SlushLineRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
    ApplyColors();
}

void SlushLineRenderer::SetWidth(float start, float end) {
    m_StartWidth = start;
    m_EndWidth = end;
    ApplyWidths();
}

void SlushLineRenderer::ApplyWidths() {
    if (m_LineRenderer) {
        m_LineRenderer->SetWidths(m_StartWidth, m_EndWidth);
    }
}

void SlushLineRenderer::ApplyColors() {
    if (m_LineRenderer) {
        m_LineRenderer->SetColors(m_StartColor, m_EndColor);
    }
}

void SlushLineRenderer::SetPosition(int index, Vector3 position) {
    // The check covers the current vertex count, so SetVertexCount has to come first: with two
    // vertices, 0 and 1 are accepted and 2 throws; with none, every index throws.
    if (index < 0 || index >= static_cast<int>(m_Positions.size())) {
        throw std::out_of_range(fmt::format("vertex {} of a piece of {}", index, m_Positions.size()));
    }
    m_Positions[index] = position;
    UpdateLineRendererPositions();
}

Vector3 SlushLineRenderer::GetPosition(int index) const {
    // A negative index turns into a huge unsigned one, so at() throws for it as it does for one
    // past the end.
    return m_Positions.at(index);
}

void SlushLineRenderer::SetVertexCount(int count) {
    // A negative count is treated as 0 and empties the ribbon.
    const size_t wanted = static_cast<size_t>(std::max(count, 0));
    while (m_Positions.size() < wanted) {
        // New vertices repeat the last point, so growing {A} to 3 gives {A, A, A} and adds no
        // visible length until SetPosition moves them. An empty list starts from the origin.
        m_Positions.push_back(m_Positions.empty() ? Vector3{0.0f} : m_Positions.back());
    }
    // Growth is already done by the loop, so this only ever cuts vertices off the end.
    m_Positions.resize(wanted);
    UpdateLineRendererPositions();
}

void SlushLineRenderer::UpdateLineRendererPositions() {
    if (m_LineRenderer) {
        m_LineRenderer->SetPoints(m_Positions);
    }
}

void SlushCurveRenderer::Describe(Fields& fields) {
    SlushFlowRenderer::Describe(fields);
    fields.Add("m_Radius", m_Radius);
    fields.Add("m_Color", m_Color);
}

void SlushCurveRenderer::OnEnable() {
    SlushFlowRenderer::OnEnable();
    if (!m_MeshRenderer) {
        m_MeshRenderer = Owner().GetComponent<MeshRenderer>();
    }
}

std::shared_ptr<Material> SlushCurveRenderer::SharedMaterial() const {
    return m_MeshRenderer ? m_MeshRenderer->SharedMaterial() : nullptr;
}

void SlushCurveRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_MeshRenderer) {
        m_MeshRenderer->SetSharedMaterial(std::move(material));
    }
}

void SlushCurveRenderer::SetColor(const Color& color) {
    m_Color = color;
    if (m_MeshRenderer) {
        if (Material* material = m_MeshRenderer->OwnMaterial()) {
            material->SetMainColor(color);
        }
    }
}

void SlushCurveRenderer::SetRadius(float radius) {
    m_Radius = radius;
    // Only x and y are scaled, so a radius of 30 widens the blob thirtyfold and leaves its depth
    // alone. This replaces any local scale the transform had.
    GetTransform().SetLocalScale({radius, radius, 1.0f});
}

void SlushLineRenderer::SetLineRenderer(LineRenderer* lineRenderer) {
    m_LineRenderer = lineRenderer;
}

void SlushCurveRenderer::SetMeshRenderer(MeshRenderer* meshRenderer) {
    m_MeshRenderer = meshRenderer;
}
