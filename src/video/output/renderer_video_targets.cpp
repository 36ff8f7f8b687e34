/*
 * Fits a film shown on a renderer's material by scaling an object. OnCreate finds the transform to
 * work on, and until then both targets report a size of zero unless a rectangle was already set.
 * The mesh is measured by its scale, the sprite by its rectangle.
 */
#include "video/output/renderer_video_targets.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace OrvikStudios::Videos::Output::Video {

void RendererVideoTarget::Describe(Fields& fields) {
    VideoTarget::Describe(fields);
    fields.Add("m_Renderer", m_Renderer);
    fields.Add("m_PropertyName", m_PropertyName);
}

void MeshRendererVideoTarget::OnCreate() {
    if (m_Renderer) {
        m_Transform = &m_Renderer->GetTransform();
    }
}

Vector2 MeshRendererVideoTarget::GetTargetSize() const {
    if (!m_Transform) {
        return {0.0f, 0.0f};
    }
    const Vector3 scale = m_Transform->LocalScale();
    return {scale.x, scale.y};
}

void MeshRendererVideoTarget::SetScaledSize(Vector2 size) {
    if (m_Transform) {
        // Depth keeps its value, as a picture has only width and height.
        m_Transform->SetLocalScale({size.x, size.y, m_Transform->LocalScale().z});
    }
}

void SpriteRendererVideoTarget::Describe(Fields& fields) {
    RendererVideoTarget::Describe(fields);
    fields.Add("m_RectTransform", m_RectTransform);
}

void SpriteRendererVideoTarget::OnCreate() {
    if (m_Renderer) {
        m_RectTransform = m_Renderer->Owner().GetComponent<RectTransform>();
        // Null for another kind of renderer, which then gets no placeholder sprite.
        m_SpriteRenderer = dynamic_cast<SpriteRenderer*>(m_Renderer.Get());
    }
    if (m_RectTransform) {
        // Hides the blank placeholder until the first resize gives a real scale.
        m_RectTransform->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (m_SpriteRenderer) {
        // A one-unit square, which the picture takes over and the resize stretches.
        m_SpriteRenderer->SetSprite(Sprite::Of(std::make_shared<Texture>(Image(1, 1)), 1.0f));
    }
}

Vector2 SpriteRendererVideoTarget::GetTargetSize() const {
    if (!m_RectTransform) {
        return {0.0f, 0.0f};
    }
    return m_RectTransform->LocalRect().Size();
}

void SpriteRendererVideoTarget::SetScaledSize(Vector2 size) {
    if (m_RectTransform) {
        // The sprite is one unit wide and high, so the scale equals the size: 16 by 9 units needs
        // a scale of 16 and 9.
        m_RectTransform->GetTransform().SetLocalScale({size.x, size.y, 0.0f});
    }
}

} // namespace OrvikStudios::Videos::Output::Video
