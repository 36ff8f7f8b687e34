#pragma once

#include "engine/render/texture.h"

/// A texture that cameras and painters draw into. It starts transparent and keeps what was drawn.
/// As an asset: `<RenderTexture size="1024,768"/>`.
class RenderTexture : public Texture {
public:
    static constexpr std::string_view EXTENSIONS[] = {".xml"};
    /// Null when the file describes something else.
    static std::shared_ptr<RenderTexture> Decode(const AssetFile& file);

    /// Throws for a size that no texture can have.
    RenderTexture(int width, int height);

    const Image& Pixels() override;
    /// In straight alpha, like every image.
    Image ReadPixels();
    /// As the texture holds them.
    Image ReadPremultiplied();
    void Clear(const Color& color = Color::CLEAR);
    /// Takes `size` pixels of another target as they are, from `from` in its pixels to `to` in its own: for a picture
    /// of what was just drawn there, at the cost of a copy rather than of drawing it again.
    void CopyPixels(RenderTexture& source, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to);
    /// Gives back its memory; it is transparent when next used.
    void Release();

    void BindAsTarget();
    /// Gives the texture a stencil, made at the first call, for masks to draw their outlines into.
    void BindAsTargetWithStencil();

protected:
    /// Cleared through its framebuffer, which costs the driver far less than sending a picture of zeros.
    void ClearStorage() override;
    /// In the display's own order of channels where the driver has it.
    void AllocateEmptyStorage() override;

private:
    void AttachFramebuffer();

    GlObject m_Framebuffer;
    GlObject m_Stencil;
};
