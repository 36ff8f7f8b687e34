/*
 * Ties a lace's curve, safe zone and strand sprite together and forwards requests to them. The
 * curve, zone and sprite come from described fields and may be missing, in which case the calls
 * here do nothing or answer false. The longest path is SetMaterial, which swaps the strand's
 * material while carrying its texture over.
 */
#include "activities_creative/threading/thread_path.h"

#include "activities_creative/threading/cubic_bezier_curve.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void ThreadPath::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Sprite", m_Sprite);
    fields.Add("m_SafeZone", m_SafeZone);
    fields.Add("m_Bezier", m_Bezier);
    fields.Add("m_DecorationRailBezier", m_DecorationRailBezier);
    fields.Add("m_DecorationAnchorPoint", m_DecorationAnchorPoint);
    fields.Add("m_Alignment", m_Alignment);
    fields.Add("m_MaxRatio", m_MaxRatio);
    fields.Add("m_MinRatio", m_MinRatio);
    fields.Add("m_ThreadableObjectSpeedModifier", m_ThreadableObjectSpeedModifier);
    fields.Add("m_Id", m_Id);
}

void ThreadPath::OnDestroy() {
    Component::OnDestroy();
    m_SafeZone = nullptr;
    m_Bezier = nullptr;
    m_Sprite = nullptr;
}

void ThreadPath::BuildBezier() {
    if (m_Bezier) {
        m_Bezier->BuildBezier();
    }
}

bool ThreadPath::IsInSafeZone(Vector2 point) const {
    // Without a collider no point is inside, so beads cannot be dropped on this lace.
    return m_SafeZone && m_SafeZone->Contains(point);
}

void ThreadPath::SetMaterial(const std::string& materialPath) {
    if (!m_Sprite || materialPath.empty()) {
        return;
    }
    std::shared_ptr<Material> material = Assets::Load<Material>(materialPath);
    // A failed load leaves the strand with the material it had.
    if (!material) {
        Log::Warning("{}: there is no material {}", Owner().Path(), materialPath);
        return;
    }
    MeshRenderer& renderer = m_Sprite->GetMeshRenderer();
    // The texture has to be read before the swap, as it hangs on the material about to be
    // replaced.
    const std::shared_ptr<Texture> picture =
        renderer.SharedMaterial() ? renderer.SharedMaterial()->MainTexture() : nullptr;
    renderer.SetSharedMaterial(std::move(material));
    // The texture is set on the renderer's own material and not on the loaded one, which other
    // strands ask for by the same path.
    if (Material* own = renderer.OwnMaterial()) {
        own->SetMainTexture(picture);
    }
}
