/*
 * Declares the two kinds of stream piece, ribbon and blob, over a shared base. Both follow one
 * pattern: private fields remember the settings, a Ref points at the engine renderer on screen,
 * and setters keep the two in step. Code that changes a field directly has to push it to the
 * renderer as well.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class LineRenderer;
class Material;
class MeshRenderer;

/// One piece of a moving slush stream.
class SlushFlowRenderer : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // Used by the ribbon as its vertex list; the blob class leaves it alone and takes its place
    // from its transform.
    std::vector<Vector3> m_Positions;
};

/// A straight piece of a stream: a two-point ribbon whose ends the stream moves along its segment.
class SlushLineRenderer : public SlushFlowRenderer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] LineRenderer* GetLineRenderer() const { return m_LineRenderer.Get(); }
    void SetLineRenderer(LineRenderer* lineRenderer);
    [[nodiscard]] const std::vector<Vector3>& Positions() const { return m_Positions; }
    [[nodiscard]] std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] float StartWidth() const { return m_StartWidth; }
    void SetStartWidth(float width);
    [[nodiscard]] float EndWidth() const { return m_EndWidth; }
    void SetEndWidth(float width);
    [[nodiscard]] Color StartColor() const { return m_StartColor; }
    void SetStartColor(const Color& color);
    [[nodiscard]] Color EndColor() const { return m_EndColor; }
    void SetEndColor(const Color& color);
    [[nodiscard]] bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace);

    void SetPosition(int index, Vector3 position);
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetColors(const Color& start, const Color& end);
    void SetWidth(float start, float end);
    void SetVertexCount(int count);
    // Sends the complete list, not one vertex; SetPosition and SetVertexCount call it after each
    // change.
    void UpdateLineRendererPositions();

protected:
    void OnEnable() override;

private:
    // Both ends go out together because the renderer takes them as a pair, so changing one width
    // resends the other from its field.
    void ApplyWidths();
    void ApplyColors();

    // May be empty, in which case setters still update the fields and the push is skipped.
    Ref<LineRenderer> m_LineRenderer;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    Color m_StartColor = Color::WHITE;
    Color m_EndColor = Color::WHITE;
    // Not among the fields that Describe adds, so it starts as true until SetUseWorldSpace is
    // called.
    bool m_UseWorldSpace = true;
};

/// A round blob of a stream; the curve stream shows its blobs one after another.
class SlushCurveRenderer : public SlushFlowRenderer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] MeshRenderer* GetMeshRenderer() const { return m_MeshRenderer.Get(); }
    void SetMeshRenderer(MeshRenderer* meshRenderer);
    [[nodiscard]] std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(const Color& color);
    [[nodiscard]] float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    // Lets a blob take a stream's width under the ribbon's method name; the value becomes the
    // radius unchanged, not halved.
    void SetWidth(float width) { SetRadius(width); }

protected:
    void OnEnable() override;

private:
    Ref<MeshRenderer> m_MeshRenderer;
    float m_Radius = 1.0f;
    Color m_Color = Color::WHITE;
};
