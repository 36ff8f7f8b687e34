#include "flow/presentation/sprites/sprite_data.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

void SpriteGeometry::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("vertices", vertices);
    fields.Add("uvs", uvs);
    fields.Add("indices", indices);
    fields.Add("opaqueIndices", opaqueIndices);
    fields.Add("bounds", bounds);
    fields.Add("sourceTextureGUID", sourceTextureGUID);
}

const Mesh& SpriteGeometry::SharedMesh() const {
    if (m_SharedMesh) {
        return *m_SharedMesh;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    if (bounds.width > 0.0f && bounds.height > 0.0f) {
        mesh->SetLocalBounds(Bounds::FromCorners({bounds.Min(), 0.0f}, {bounds.Max(), 0.0f}));
    }
    mesh->SetUvs(uvs);
    mesh->SetIndices(indices);
    mesh->SetOpaqueIndices(opaqueIndices);
    m_SharedMesh = std::move(mesh);
    return *m_SharedMesh;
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
