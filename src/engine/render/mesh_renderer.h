#pragma once

#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

#include <optional>

/// Draws a mesh that code gives it, or the quad that content asks for: `quad="1574,768" gradient="#top #bottom"`.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Later changes to the mesh show by themselves.
    const std::shared_ptr<Mesh>& GetMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh);
    /// Multiplies the vertex colours; unlike a material's colour, it does not break a batch.
    Color Tint() const { return m_Tint; }
    void SetTint(const Color& tint) { m_Tint = tint; }

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
    /// Only a quad of the content's own, in opaque colours, drawn plainly and not turned.
    [[nodiscard]] std::optional<Rect> OpaqueArea() const override;

protected:
    void OnCreate() override;

private:
    /// Its own quad, and every colour of its gradient opaque.
    [[nodiscard]] bool HasOpaqueColours() const;
    /// Its own quad's triangles among the opaque ones or the blended ones, as its material and colours now show.
    void SortQuadTriangles() const;

    mutable std::shared_ptr<Mesh> m_Mesh;
    std::optional<Vector2> m_QuadSize;
    Gradient m_Gradient;
    Color m_Tint = Color::WHITE;
};
