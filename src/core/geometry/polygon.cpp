/*
 * Keeps an outline of local vertices, cuts it into triangles by clipping ears, and builds a mesh
 * and a collider from them. `Refresh` is the main path: it projects the world vertices,
 * triangulates the local ones, then creates the mesh if there are triangles. The index list refers
 * to `m_Vertices` and `m_ProjectedVertices` alike, so the two must keep the same order. After an
 * edit of the vertices the indices, the projection and the mesh stay as they were until the next
 * refresh.
 */
#include "core/geometry/polygon.h"

#include "core/geometry/triangle.h"
#include "engine/math/math.h"
#include "engine/physics/colliders_3d.h"
#include "engine/platform/random.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

constexpr size_t CORNERS = 3;
constexpr float TRIANGULATION_ALPHA = 0.2f;

std::vector<int> CountingUpTo(size_t count) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

/// Whether the corner turns outward and its triangle holds none of the other remaining vertices.
bool Snip(std::span<const Vector2> vertices, const std::array<int, CORNERS>& corner, std::span<const int> remaining) {
    const Vector2 a = vertices[corner[0]];
    const Vector2 b = vertices[corner[1]];
    const Vector2 c = vertices[corner[2]];
    // A straight corner has a turn of 0 and is refused, so no flat triangle is cut. The corner's
    // own vertices must be left out of the test, since `Triangle::IsInside` counts the border as
    // inside.
    return Triangle::Turn(a, b, c) > 0.0f && std::ranges::none_of(remaining, [&](int index) {
               return std::ranges::find(corner, index) == corner.end() && Triangle::IsInside(a, b, c, vertices[index]);
           });
}

} // namespace

std::vector<Vector3> Polygon::GenerateUnitCircle(int verticesCount) {
    std::vector<Vector3> circle;
    for (int i = 0; i < verticesCount; ++i) {
        // The angle grows with the index, so the outline runs counter-clockwise from (1, 0). Three
        // vertices stand at 0, 120 and 240 degrees.
        const float angle = 2.0f * Math::PI / static_cast<float>(verticesCount) * static_cast<float>(i);
        circle.emplace_back(std::cos(angle), std::sin(angle), 0.0f);
    }
    return circle;
}

float Polygon::ComputeArea(std::span<const Vector2> vertices) {
    float twiceArea = 0.0f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Adds the signed triangles from the origin to each edge; the parts outside the outline
        // cancel. For the unit square the terms are 0, 1, 1 and 0, so the area is 1.
        twiceArea += Triangle::Turn({}, vertices[i], vertices[(i + 1) % vertices.size()]);
    }
    return twiceArea * 0.5f;
}

std::vector<int> Polygon::Triangulate(std::span<const Vector2> vertices) {
    std::vector<int> remaining = CountingUpTo(vertices.size());
    if (ComputeArea(vertices) <= 0.0f) {
        // `Snip` accepts only left turns, so a clockwise outline is walked backwards. The indices
        // still refer to the caller's order.
        std::ranges::reverse(remaining);
    }

    std::vector<int> indices;
    // Starting at the last vertex makes vertex 0 the first tip. With no vertices this wraps
    // around, but the loop then never runs.
    size_t tip = remaining.size() - 1;
    size_t misses = 0;
    while (remaining.size() >= CORNERS) {
        const size_t count = remaining.size();
        // Two full rounds without a cut mean that no ear is left, as in an outline that crosses
        // itself. Without this limit the loop would not end.
        if (misses++ == 2 * count) {
            return {};
        }
        const size_t before = tip % count;
        tip = (before + 1) % count;
        const std::array corner{remaining[before], remaining[tip], remaining[(tip + 1) % count]};
        if (Snip(vertices, corner, remaining)) {
            indices.insert(indices.end(), corner.begin(), corner.end());
            // Cutting the ear removes only its tip. `tip` then points at the vertex that followed,
            // and the modulo above covers a tip that was last in the list.
            std::erase(remaining, corner[1]);
            misses = 0;
        }
    }
    // The ears were collected counter-clockwise; reversing the whole list turns each triple
    // clockwise. A counter-clockwise square yields 3 0 1, 1 2 3 and returns 3 2 1, 1 0 3.
    std::ranges::reverse(indices);
    return indices;
}

Vector2 Polygon::GetRandomPoint(std::span<const Vector2> vertices, std::span<const int> triangulationIndices) {
    if (triangulationIndices.empty()) {
        return Vector2(std::numeric_limits<float>::quiet_NaN());
    }
    // Picks a whole triangle, then its first index: with six indices, triangle 1 starts at 3.
    const auto corner = triangulationIndices.subspan(Random::Index(triangulationIndices.size() / CORNERS) * CORNERS);
    return Triangle::GetRandomPoint(vertices[corner[0]], vertices[corner[1]], vertices[corner[2]]);
}

void Polygon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Visible", m_Visible);
    fields.Add("m_StretchUV", m_StretchUV);
    fields.Add("m_InvertU", m_InvertU);
    fields.Add("m_InvertV", m_InvertV);
    fields.Add("m_DisplayTriangulation", m_DisplayTriangulation);
    fields.Add("m_Color", m_Color);
    fields.Add("m_Vertices", m_Vertices);
    fields.Add("m_ProjectedPlane", m_ProjectedPlane);
    fields.Add("m_Render", m_Render);
    fields.Add("m_UseColliderDepth", m_UseColliderDepth);
    fields.Add("m_ColliderDepth", m_ColliderDepth);
}

void Polygon::SetRender(bool render) {
    if (render && !m_Render) {
        Refresh();
    }
    m_Render = render;
    // Has to come after `Refresh`, which sets the renderer by the old value of `m_Render`.
    Owner().GetOrAddComponent<MeshRenderer>().SetEnabled(render);
}

float Polygon::Length() const {
    const std::vector<Vector3> vertices = GetWorldSpaceVertices();
    float length = 0.0f;
    for (size_t i = 1; i < vertices.size(); ++i) {
        length += glm::distance(vertices[i - 1], vertices[i]);
    }
    return length;
}

void Polygon::SetVertice(int index, Vector2 vertice) {
    if (index >= 0 && index < std::ssize(m_Vertices)) {
        m_Vertices[index] = WithZ(vertice, 0.0f);
    }
}

void Polygon::Refresh() {
    Triangulate();
    CreateMesh();
}

void Polygon::Triangulate() {
    ProjectVertices();
    // Works on local x and y whatever `m_ProjectedPlane` is; the plane matters only for the
    // projected vertices and `IsInside`.
    m_TriangulationIndices = Triangulate(std::vector<Vector2>(m_Vertices.begin(), m_Vertices.end()));
}

void Polygon::ProjectVertices() {
    m_ProjectedVertices.clear();
    for (const Vector3& vertice : GetWorldSpaceVertices()) {
        m_ProjectedVertices.push_back(ToVector2(vertice));
    }
}

void Polygon::CreateMesh() {
    // Without triangles the renderer and the collider keep what they had. The check also ensures
    // that `TextureCoordinates` has a first vertex to read.
    if (!IsValid()) {
        return;
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(m_Vertices);
    mesh->SetUvs(TextureCoordinates());
    mesh->SetIndices(m_TriangulationIndices);

    auto& renderer = Owner().GetOrAddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetEnabled(m_Render);
    CreateCollider(mesh);
}

void Polygon::CreateCollider(const std::shared_ptr<Mesh>& mesh) {
    Owner().GetOrAddComponent<MeshCollider>().SetMesh(m_UseColliderDepth ? MakePrism() : mesh);
}

std::vector<Vector3> Polygon::GetWorldSpaceVertices() const {
    std::vector<Vector3> vertices = m_Vertices;
    for (Vector3& vertice : vertices) {
        vertice = ToWorldSpaceVertice(vertice);
    }
    return vertices;
}

bool Polygon::IsInside(Vector3 position) const {
    const auto corner = [this](size_t i) { return ToVector2(ToWorldSpaceVertice(m_TriangulationIndices[i])); };
    for (size_t i = 0; i < m_TriangulationIndices.size(); i += CORNERS) {
        // The stored triples run clockwise, so they are read backwards to suit
        // `Triangle::IsInside`. The corners come from the current transform, not from the last
        // projection.
        if (Triangle::IsInside(corner(i + 2), corner(i + 1), corner(i), ToVector2(position))) {
            return true;
        }
    }
    return false;
}

void Polygon::OnCreate() {
    Refresh();
}

void Polygon::OnLateUpdate() {
    if (!m_Visible || !DebugLines::IsShown()) {
        return;
    }
    for (size_t i = 0; m_DisplayTriangulation && i < m_TriangulationIndices.size(); i += CORNERS) {
        DrawOutline(std::span(m_TriangulationIndices).subspan(i, CORNERS), m_Color.WithAlpha(TRIANGULATION_ALPHA));
    }
    DrawOutline(CountingUpTo(m_Vertices.size()), m_Color);
}

std::vector<Vector2> Polygon::TextureCoordinates() const {
    // Starts at the first vertex with no size, so the origin is not drawn into the box.
    Bounds box{m_Vertices.front(), {}};
    for (const Vector3& vertice : m_Vertices) {
        box.Encapsulate(vertice);
    }
    // Without stretching, both axes are divided by the shorter side, which keeps the texture's
    // proportions: a box of 4 by 2 gets u up to 2 and v up to 1.
    const Vector2 span = m_StretchUV ? Vector2(box.size) : Vector2(std::min(box.size.x, box.size.y));

    std::vector<Vector2> coordinates;
    for (const Vector3& vertice : m_Vertices) {
        const Vector2 uv = Vector2(vertice - box.Min()) / span;
        coordinates.emplace_back(m_InvertU ? 1.0f - uv.x : uv.x, m_InvertV ? 1.0f - uv.y : uv.y);
    }
    return coordinates;
}

std::shared_ptr<Mesh> Polygon::MakePrism() const {
    std::vector<Vector3> vertices;
    // The layer at minus half the depth comes first, so vertex i of the other layer has index i +
    // count.
    for (const float side : {-0.5f, 0.5f}) {
        for (const Vector3& vertice : m_Vertices) {
            vertices.push_back(vertice + Vector3(0.0f, 0.0f, side * m_ColliderDepth));
        }
    }

    const int count = static_cast<int>(m_Vertices.size());
    std::vector<int> indices = m_TriangulationIndices;
    // Reading the triangles in reverse flips their winding, so the second cap faces the opposite
    // way.
    std::transform(m_TriangulationIndices.rbegin(), m_TriangulationIndices.rend(), std::back_inserter(indices),
                   [count](int front) { return front + count; });
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        // Two triangles close the side between an edge and its copy. With three vertices, edge 2
        // wraps to 0 and gives 2 5 3 and 2 3 0.
        indices.insert(indices.end(), {i, i + count, next + count, i, next + count, next});
    }

    auto prism = std::make_shared<Mesh>();
    prism->SetVertices(std::move(vertices));
    prism->SetIndices(std::move(indices));
    return prism;
}

void Polygon::DrawOutline(std::span<const int> indices, const Color& color) const {
    for (size_t i = 0; i < indices.size(); ++i) {
        // The modulo joins the last vertex to the first, for single triangles as for the whole
        // outline.
        DebugLines::Add(ToWorldSpaceVertice(indices[i]), ToWorldSpaceVertice(indices[(i + 1) % indices.size()]), color);
    }
}
