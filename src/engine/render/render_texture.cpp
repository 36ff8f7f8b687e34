#include "engine/render/render_texture.h"

#include "engine/base/xml_element.h"
#include "engine/render/painter.h"
#include "engine/scene/field_values.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

std::shared_ptr<RenderTexture> RenderTexture::Decode(const AssetFile& file) {
    const XmlElement root = XmlElement::Parse(file.Read(), file.path);
    if (root.tag != "RenderTexture") {
        return nullptr;
    }
    const auto size = Parsed<Vector2Int>(root.AttributeOr("size"));
    return std::make_shared<RenderTexture>(size.x, size.y);
}

RenderTexture::RenderTexture(int width, int height) {
    if (width <= 0 || height <= 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) {
        throw std::invalid_argument(fmt::format("A render texture cannot be {} x {} pixels", width, height));
    }
    m_Size = {width, height};
}

const Image& RenderTexture::Pixels() {
    m_Pixels = ReadPixels();
    return *m_Pixels;
}

Image RenderTexture::ReadPixels() {
    Image image = ReadPremultiplied();
    image.Unpremultiply();
    return image;
}

Image RenderTexture::ReadPremultiplied() {
    Image image(Width(), Height());
    BindAsTarget();
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

void RenderTexture::Clear(const Color& color) {
    Painter(*this).Clear((color * color.a).WithAlpha(color.a));
}

void RenderTexture::Release() {
    m_Stencil.Reset();
    m_Framebuffer.Reset();
    m_GlTexture.Reset();
    m_Pixels.reset();
    NoteChanged();
}

void RenderTexture::BindAsTarget() {
    // Whatever is drawn into it now changes what it shows.
    NoteChanged();
    Bind(0, false);
    if (!m_Framebuffer) {
        m_Framebuffer.Create(GlObject::eKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_GlTexture.Name(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
}

void RenderTexture::BindAsTargetWithStencil() {
    BindAsTarget();
    if (!m_Stencil) {
        m_Stencil.Create(GlObject::eKind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Stencil.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Stencil.Name());
    }
}
