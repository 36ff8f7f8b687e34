#include "video/output/render_texture_video_target.h"

#include "engine/render/render_texture.h"
#include "engine/scene/fields.h"

namespace OrvikStudios::Videos::Output::Video {

void RenderTextureVideoTarget::Describe(Fields& fields) {
    VideoTarget::Describe(fields);
    fields.Add("m_Texture", m_Texture);
}

Vector2 RenderTextureVideoTarget::GetTargetSize() const {
    if (!m_Texture) {
        return {0.0f, 0.0f};
    }
    return {static_cast<float>(m_Texture->Width()), static_cast<float>(m_Texture->Height())};
}

void RenderTextureVideoTarget::SetScaledSize(Vector2 size) {
    if (!m_Texture) {
        return;
    }
    // Every render texture here has the same format and keeps no depth, so only the size is new.
    m_Texture = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
}

void RenderTextureVideoTarget::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    m_Texture = std::move(texture);
    NotifyModified();
}

} // namespace OrvikStudios::Videos::Output::Video
