#pragma once

#include "video/output/video_target.h"

#include <memory>

class RenderTexture;

namespace OrvikStudios::Videos::Output::Video {

/// Draws the picture into a render texture.
class RenderTextureVideoTarget : public VideoTarget {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] eVideoRenderMode RenderMode() const override { return eVideoRenderMode::RenderTexture; }
    [[nodiscard]] Vector2 GetTargetSize() const override;
    /// Makes a new texture of that size; the player keeps the old one until the target is applied again.
    void SetScaledSize(Vector2 size) override;

    [[nodiscard]] const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_Texture; }
    /// Raises `Modified`.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

private:
    std::shared_ptr<RenderTexture> m_Texture;
};

} // namespace OrvikStudios::Videos::Output::Video
