/*
 * Derives the z of objects from their place on the map or from a fixed ratio. AutoDepth2DStatic
 * works when its entity is created, AutoDepth2DDynamic also at its start and in each late update,
 * and SnapDepthToRatio on request or at its start.
 */
#include "worldmap/entities/components/auto_depth.h"

#include "engine/scene/fields.h"
#include "worldmap/screen/world_map_manager.h"

namespace {

constexpr float FULL_DEPTH = 2304.0f;

} // namespace

void AutoDepth2DStatic::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_SetToStatic", m_SetToStatic);
    fields.Add("m_OffSet", m_OffSet);
}

void AutoDepth2DStatic::Reposition() {
    const WorldMapManager* map = WorldMapManager::Instance();
    if (map == nullptr) {
        return;
    }
    const Vector2 position = GetTransform().Position();
    // The map's middle is at y 0, so half the height shifts the bottom edge to depth 0: with a
    // height of 2000, y -1000 gives 0 and y 300 gives 1300, before the offset.
    GetTransform().SetPosition(WithZ(position, position.y + map->WorldMapSize().height / 2) + m_OffSet);
}

void AutoDepth2DStatic::OnStart() {
    if (!m_SetToStatic) {
        Initialize();
    }
}

void AutoDepth2DDynamic::Initialize() {
    m_SetToStatic = false;
    AutoDepth2DStatic::Initialize();
}

void AutoDepth2DDynamic::OnLateUpdate() {
    Reposition();
    // Also runs when there is no map, and then reports the unchanged z.
    m_OnReposition(GetTransform().Position().z);
}

void SnapDepthToRatio::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_Ratio", m_Ratio);
    fields.Add("m_RepositionOnStart", m_RepositionOnStart);
}

void SnapDepthToRatio::Reposition() {
    // A ratio of 0.5 gives a depth of 1152.
    GetTransform().SetPosition(WithZ(GetTransform().Position(), m_Ratio * FULL_DEPTH));
}

void SnapDepthToRatio::OnStart() {
    if (m_RepositionOnStart) {
        Reposition();
    }
}
