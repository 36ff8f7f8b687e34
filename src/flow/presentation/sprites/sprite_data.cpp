/*
 * Moves sprite geometry between the plain lists used for storing and the mesh used for drawing.
 * Describe names the stored fields, OnAfterLoad turns the lists into a mesh, and OnBeforeStore
 * copies them back out of it. The getters read from the mesh through SharedMesh, which builds it
 * on demand.
 */
#include "flow/presentation/sprites/sprite_data.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

#include <utility>

void SpriteGeometry::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("vertices", vertices);
    fields.Add("uvs", uvs);
    fields.Add("indices", indices);
    fields.Add("opaqueIndices", opaqueIndices);
    fields.Add("bounds", bounds);
    fields.Add("sourceTextureGUID", sourceTextureGUID);
}

namespace {

std::shared_ptr<const Mesh> MeshOf(std::vector<Vector3> vertices, std::vector<Vector2> uvs, std::vector<int> indices,
                                   std::vector<int> opaqueIndices, const Rect& bounds) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    // Only a rect with both sides above zero overrides the local bounds: 2 by 0 does not. The box
    // is flat, at z = 0.
    if (bounds.width > 0.0f && bounds.height > 0.0f) {
        mesh->SetLocalBounds(Bounds::FromCorners({bounds.Min(), 0.0f}, {bounds.Max(), 0.0f}));
    }
    mesh->SetUvs(std::move(uvs));
    mesh->SetIndices(std::move(indices));
    mesh->SetOpaqueIndices(std::move(opaqueIndices));
    return mesh;
}

} // namespace

void SpriteGeometry::OnAfterLoad() {
    // exchange hands each list over and leaves it empty, so the triangles are not held twice. A
    // second call without a fresh read would build an empty mesh.
    m_SharedMesh = MeshOf(std::exchange(vertices, {}), std::exchange(uvs, {}), std::exchange(indices, {}),
                          std::exchange(opaqueIndices, {}), bounds);
}

void SpriteGeometry::OnBeforeStore() {
    // Without a mesh the lists were never emptied and are stored as they stand.
    if (m_SharedMesh) {
        vertices = m_SharedMesh->Vertices();
        uvs = m_SharedMesh->Uvs();
        indices = m_SharedMesh->Indices();
        opaqueIndices = m_SharedMesh->OpaqueIndices();
    }
}

// A record made in code rather than read keeps its lists, and its mesh is made from them when first asked for.
const Mesh& SpriteGeometry::SharedMesh() const {
    // Once the mesh exists, edits to the lists no longer show, and the next store overwrites them.
    if (!m_SharedMesh) {
        m_SharedMesh = MeshOf(vertices, uvs, indices, opaqueIndices, bounds);
    }
    return *m_SharedMesh;
}

const std::vector<Vector3>& SpriteGeometry::Vertices() const {
    return SharedMesh().Vertices();
}

const std::vector<Vector2>& SpriteGeometry::Uvs() const {
    return SharedMesh().Uvs();
}

const std::vector<int>& SpriteGeometry::Indices() const {
    return SharedMesh().Indices();
}

const std::vector<int>& SpriteGeometry::OpaqueIndices() const {
    return SharedMesh().OpaqueIndices();
}

void SpriteData::Describe(Fields& fields) {
    SpriteGeometry::Describe(fields);
    fields.Add("material", material);
    fields.Add("anchor", anchor);
}

void Orvik::Sprites::Legacy::LegacySpriteData::Describe(Fields& fields) {
    SpriteGeometry::Describe(fields);
    fields.Add("material", material);
}
