#pragma once

#include "video/output/video_target.h"

#include <string>

class Renderer;
class RectTransform;
class SpriteRenderer;
class Transform;

namespace OrvikStudios::Videos::Output::Video {

/// Draws the picture as a texture of a renderer's material.
class RendererVideoTarget : public VideoTarget {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] eVideoRenderMode RenderMode() const override { return eVideoRenderMode::MaterialOverride; }

    [[nodiscard]] Renderer* TargetMaterialRenderer() const { return m_Renderer.Get(); }
    [[nodiscard]] Renderer* GetRenderer() const { return m_Renderer.Get(); }
    [[nodiscard]] const std::string& TargetMaterialProperty() const { return m_PropertyName; }
    void SetTargetMaterialProperty(std::string name) { m_PropertyName = std::move(name); }

protected:
    Ref<Renderer> m_Renderer;
    std::string m_PropertyName = "_MainTex";
};

/// A mesh whose scale is fitted to the picture; each fit starts from the scale the last one left.
class MeshRendererVideoTarget : public RendererVideoTarget {
public:
    [[nodiscard]] Vector2 GetTargetSize() const override;
    void SetScaledSize(Vector2 size) override;

protected:
    void OnCreate() override;

private:
    Ref<Transform> m_Transform;
};

/// A sprite fitted into its rectangle, which resizing leaves alone; it shows nothing before the first frame.
class SpriteRendererVideoTarget : public RendererVideoTarget {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vector2 GetTargetSize() const override;
    void SetScaledSize(Vector2 size) override;

protected:
    void OnCreate() override;

private:
    Ref<RectTransform> m_RectTransform;
    Ref<SpriteRenderer> m_SpriteRenderer;
};

} // namespace OrvikStudios::Videos::Output::Video
