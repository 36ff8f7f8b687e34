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

/// A sprite's ready-made mesh, laid round its pivot.
struct SpriteGeometry {
    void Describe(Fields& fields);
    /// Made when the sprite is first shown: every object that shows it shares these triangles.
    [[nodiscard]] const Mesh& SharedMesh() const;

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
