/*
 * Makes and deletes driver names by kind, each tied to the context that was alive when it was
 * made. Whether an object holds something is asked of that context, not of the name.
 */
#include "engine/render/gl/gl_object.h"

#include "engine/render/gl/deleted_in_driver.h"
#include "engine/render/gl/gl_context.h"

#include <GLES3/gl3.h>

#include <utility>

void GlObject::Create(eKind kind) {
    // The old name must go before the kind changes, since the kind picks the call that deletes it.
    Reset();
    m_Context = GlContext::Require().Lifetime();
    m_Kind = kind;
    switch (kind) {
    case eKind::TEXTURE:
        glGenTextures(1, &m_Name);
        break;
    case eKind::FRAMEBUFFER:
        glGenFramebuffers(1, &m_Name);
        break;
    case eKind::RENDERBUFFER:
        glGenRenderbuffers(1, &m_Name);
        break;
    case eKind::PROGRAM:
        m_Name = glCreateProgram();
        break;
    }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    if (this != &other) {
        Reset();
        m_Kind = other.m_Kind;
        m_Name = std::exchange(other.m_Name, 0);
        m_Context = std::move(other.m_Context);
        other.m_Context.reset();
    }
    return *this;
}

void GlObject::Reset() {
    // Names die with their context, so once that has gone no delete call is made.
    if (!*this) {
        return;
    }
    switch (m_Kind) {
    case eKind::TEXTURE:
        glDeleteTextures(1, &m_Name);
        break;
    case eKind::FRAMEBUFFER:
        glDeleteFramebuffers(1, &m_Name);
        break;
    case eKind::RENDERBUFFER:
        glDeleteRenderbuffers(1, &m_Name);
        break;
    case eKind::PROGRAM:
        glDeleteProgram(m_Name);
        break;
    }
    // A deleted program is not counted among what the last draw call may keep held in the driver.
    if (m_Kind != eKind::PROGRAM) {
        DeletedInDriver::Note();
    }
    m_Name = 0;
    m_Context.reset();
}
