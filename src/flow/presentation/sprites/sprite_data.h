#pragma once

#include "engine/math/rect.h"
#include "engine/math/vectors.h"

#include <memory>
#include <string>
#include <vector>

class Fields;
class Material;
class Mesh;

enum class eSpriteAnchor {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
    CUSTOM,
};

/// A sprite's ready-made mesh, laid round its pivot. Once read, its triangles are held by its mesh alone, which every
/// object that shows the sprite shares; the lists are only where they are read into and stored from.
struct SpriteGeometry {
    void Describe(Fields& fields);
    void OnAfterLoad();
    void OnBeforeStore();
    [[nodiscard]] const Mesh& SharedMesh() const;
    [[nodiscard]] const std::vector<Vector3>& Vertices() const;
    [[nodiscard]] const std::vector<Vector2>& Uvs() const;
    [[nodiscard]] const std::vector<int>& Indices() const;
    [[nodiscard]] const std::vector<int>& OpaqueIndices() const;

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> indices{0, 3, 1, 2, 3, 0};
    /// Triangles of the same vertices where every texel read is opaque, drawn without blending where the material
    /// allows it.
    std::vector<int> opaqueIndices;
    /// The whole picture round the pivot, where the triangles hug only its visible part; else of no size, and the
    /// vertices are its corners.
    Rect bounds;
    std::string sourceTextureGUID;

private:
    mutable std::shared_ptr<const Mesh> m_SharedMesh;
};

/// One sprite of an atlas at one resolution.
struct SpriteData : SpriteGeometry {
    void Describe(Fields& fields);

    /// The resource path of its atlas page's material.
    std::string material;
    eSpriteAnchor anchor = eSpriteAnchor::TOP_LEFT;
};

namespace Orvik::Sprites::Legacy {

/// The older stored form, which held the material itself.
struct LegacySpriteData : SpriteGeometry {
    void Describe(Fields& fields);

    std::shared_ptr<Material> material;
};

} // namespace Orvik::Sprites::Legacy
