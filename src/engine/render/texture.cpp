#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

constexpr float SECONDS_UNUSED_BEFORE_TRIM = 20.0f;
/// Smaller levels would mix the sprites of an atlas.
constexpr int SMALLEST_MIP_LEVEL = 2;

Image GreyRamp() {
    constexpr int LEVELS = 256;
    Image ramp(LEVELS, 1);
    for (int x = 0; x < LEVELS; ++x) {
        const auto grey = static_cast<uint8_t>(x);
        ramp.SetPixel(x, 0, {grey, grey, grey, 255});
    }
    return ramp;
}

struct BlankTextures {
    Texture white{Image(1, 1, Color32::From(Color::WHITE))};
    Texture clear{Image(1, 1)};
    Texture ramp{GreyRamp()};
};

Image DecodePremultiplied(const AssetFile& file) {
    Image image = Image::Decode(file.Read());
    image.Premultiply();
    return image;
}

} // namespace

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
    const Image::Size size = Image::Measure(file.Read());
    auto texture = std::make_shared<Texture>();
    texture->m_Size = {size.width, size.height};
    texture->m_File = file;
    texture->m_IsMipmapped = true;
    texture->m_LastUsed = Time::UnscaledNow();
    if (!Application::Current().Options().isHeadless) {
        texture->m_Decoding = std::async(std::launch::async, DecodePremultiplied, file);
    }
    return texture;
}

Texture& Texture::Blank(eBlankTexture blank) {
    BlankTextures& textures = PerApp<BlankTextures>::Get();
    if (blank == eBlankTexture::Ramp) {
        return textures.ramp;
    }
    return blank == eBlankTexture::Clear ? textures.clear : textures.white;
}

const Image& Texture::Pixels() {
    if (!m_Pixels) {
        m_Pixels.emplace();
        if (m_File) {
            Guarded(m_File->path, [this] { m_Pixels = Image::Decode(m_File->Read()); });
        }
    }
    m_LastUsed = Time::UnscaledNow();
    return *m_Pixels;
}

Image& Texture::EditPixels() {
    Pixels();
    m_File.reset();
    m_Decoding = {};
    m_IsStale = true;
    return *m_Pixels;
}

void Texture::SetPixels(Image pixels) {
    m_Size = {pixels.Width(), pixels.Height()};
    m_Pixels = std::move(pixels);
    m_File.reset();
    m_Decoding = {};
    m_IsStale = true;
}

bool Texture::LoadImage(std::string_view file) {
    try {
        SetPixels(Image::Decode(file));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Texture::SetMipmapped(bool isMipmapped) {
    m_IsMipmapped = isMipmapped;
    m_IsStale = true;
}

bool Texture::IsReady() const {
    return !m_Decoding.valid() || m_Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::Bind(int unit, bool forceRepeat) {
    if (!m_GlTexture) {
        m_GlTexture.Create(GlObject::eKind::Texture);
        m_IsStale = true;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.Name());
    if (std::exchange(m_IsStale, false)) {
        Upload();
    }
    ApplySampling(m_Repeats || forceRepeat);
    m_LastUsed = Time::UnscaledNow();
}

void Texture::OnTrim() {
    if (m_File && Time::UnscaledNow() - m_LastUsed >= SECONDS_UNUSED_BEFORE_TRIM) {
        m_GlTexture.Reset();
        m_Pixels.reset();
        m_Decoding = {};
    }
}

void Texture::Upload() {
    Image image = TakePremultiplied();
    if (image.IsEmpty()) {
        image = Image(std::max(m_Size.x, 1), std::max(m_Size.y, 1));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, m_IsMipmapped ? SMALLEST_MIP_LEVEL : 0);
    if (m_IsMipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// Filtering premultiplied pixels leaves no dark fringe, and lets painted canvases be shown like any other picture.
Image Texture::TakePremultiplied() {
    Image image;
    if (m_File) {
        Guarded(m_File->path, [&] { image = m_Decoding.valid() ? m_Decoding.get() : DecodePremultiplied(*m_File); });
    } else if (m_Pixels) {
        image = *m_Pixels;
        image.Premultiply();
    }
    return image;
}

void Texture::ApplySampling(bool repeats) const {
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = m_IsSmooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    m_IsSmooth && m_IsMipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
}
