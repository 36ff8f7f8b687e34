#include "engine/render/renderer.h"

#include "engine/base/per_app.h"
#include "engine/render/material.h"

#include <algorithm>

namespace {

/// In no order. A renderer leaves when it is disabled, which always comes before its end.
struct EnabledRenderers {
    std::vector<Renderer*> list;
    uint32_t createdCount = 0;
};

struct Candidate {
    float z;
    uint32_t creationNumber;
    Renderer* renderer;
};

} // namespace

std::vector<Renderer*> Renderer::InDrawOrder(LayerMask layers, const Rect& area, float nearZ, float farZ) {
    std::vector<Candidate> seen;
    for (Renderer* renderer : PerApp<EnabledRenderers>::Get().list) {
        if (!renderer->m_Material || !layers.Has(renderer->Owner().Layer())) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        const float z = bounds.center.z;
        if (z >= nearZ && z <= farZ && area.Overlaps(Rect::FromCorners(bounds.Min(), bounds.Max()))) {
            seen.push_back({z, renderer->m_CreationNumber, renderer});
        }
    }
    std::ranges::sort(seen, [](const Candidate& a, const Candidate& b) {
        return a.z != b.z ? a.z > b.z : a.creationNumber < b.creationNumber;
    });
    std::vector<Renderer*> renderers(seen.size());
    std::ranges::transform(seen, renderers.begin(), &Candidate::renderer);
    return renderers;
}

bool Renderer::HidesAll(const Rect& /*area*/) const {
    return false;
}

void Renderer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("material", m_Material);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
}

Material* Renderer::OwnMaterial() {
    if (m_Material && m_Material != m_OwnCopy.lock()) {
        m_Material = m_Material->Clone();
        m_OwnCopy = m_Material;
    }
    return m_Material.get();
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void Renderer::OnCreate() {
    m_CreationNumber = PerApp<EnabledRenderers>::Get().createdCount++;
}

void Renderer::OnEnable() {
    std::vector<Renderer*>& list = PerApp<EnabledRenderers>::Get().list;
    m_ListIndex = list.size();
    list.push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& list = PerApp<EnabledRenderers>::Get().list;
    list.back()->m_ListIndex = m_ListIndex;
    list[m_ListIndex] = list.back();
    list.pop_back();
}
