#pragma once

#include <memory>

/// Owns one OpenGL name. Assets may outlive the context; the object is then simply empty again.
class GlObject {
public:
    enum class eKind { TEXTURE, FRAMEBUFFER, RENDERBUFFER, PROGRAM };

    GlObject() = default;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    /// Takes the other's name, which it leaves empty, and lets its own go.
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject() { Reset(); }

    void Create(eKind kind);
    void Reset();

    unsigned Name() const { return m_Name; }
    explicit operator bool() const { return !m_Context.expired(); }

private:
    eKind m_Kind = eKind::TEXTURE;
    unsigned m_Name = 0;
    std::weak_ptr<void> m_Context;
};
