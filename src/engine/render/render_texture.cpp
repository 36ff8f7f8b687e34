#include "engine/render/render_texture.h"

#include "engine/base/xml_element.h"
#include "engine/render/painter.h"
#include "engine/scene/field_values.h"

#include <GLES3/gl3.h>
// After the core header, whose types it uses.
#include <GLES2/gl2ext.h>
#include <fmt/format.h>

#include <array>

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

void RenderTexture::CopyPixels(RenderTexture& source, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to) {
    if (size.x <= 0 || size.y <= 0 || !source.m_GlTexture) {
        return;
    }
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
    source.AttachFramebuffer();
    BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.m_Framebuffer.Name());
    // The scissor limits a copy too.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (isScissored == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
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
    AttachFramebuffer();
}

void RenderTexture::AttachFramebuffer() {
    if (!m_Framebuffer) {
        m_Framebuffer.Create(GlObject::eKind::FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_GlTexture.Name(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
}

void RenderTexture::AllocateEmptyStorage() {
    // A software rasteriser draws opaque pixels into blue, green, red and alpha about twice as fast as into red, green,
    // blue and alpha, and lays plain colours there without reading anything: the pixels are the same either way.
    constexpr int MOST_ERRORS_PENDING = 16;
    // An error that an earlier call left is not taken for this one's.
    for (int i = 0; i < MOST_ERRORS_PENDING && glGetError() != GL_NO_ERROR; ++i) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, Width(), Height(), 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR) {
        Texture::AllocateEmptyStorage();
    }
}

// It may be made while a painter draws into another target, when it is first sampled: what that painter has set is
// left as it was.
void RenderTexture::ClearStorage() {
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLboolean, 4> colorMask{};
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask.data());
    std::array<GLfloat, 4> clearColor{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor.data());

    AttachFramebuffer();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    if (isScissored == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
}

void RenderTexture::BindAsTargetWithStencil() {
    BindAsTarget();
    if (!m_Stencil) {
        m_Stencil.Create(GlObject::eKind::RENDERBUFFER);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Stencil.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Stencil.Name());
    }
}
