#pragma once

#include "engine/math/vectors.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/shader_source.h"

#include <cstdint>
#include <vector>

struct MaterialState;
class Texture;
struct TextureDetail;

/// One shader compiled for one choice of keywords.
class GlProgram {
public:
    /// A shader that does not compile logs why, once, and is not usable.
    GlProgram(const ShaderSource& source, uint32_t keywordMask, bool outlinePass = false,
              ShaderShortcuts shortcuts = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// One let go is linked again here, as it is needed.
    bool IsUsable() const;
    /// Sets up everything a draw call needs but its vertices and target. `detail` tells how finely the call shows its
    /// vertices' texture coordinates, which the main texture is sampled at.
    void Use(const MaterialState& state, Texture* mainTexture, const Matrix4& worldToClip,
             const TextureDetail& detail) const;
    /// Its driver's program is gone until it is next drawn with.
    [[nodiscard]] bool IsLetGo() const { return m_IsLetGo; }

    /// Lets go of the driver's program of each one not drawn with since `frame`, and gives those: a software driver
    /// keeps a program and its variants for the states it was drawn in at a megabyte or more, which the shaders, kept
    /// for the whole game, would otherwise hold for every screen shown so far.
    static std::vector<const GlProgram*> LetGoOfUnusedSince(int64_t frame);

private:
    struct Slot {
        ShaderProperty::eKind kind = ShaderProperty::eKind::Float;
        eBlankTexture blank = eBlankTexture::White;
        bool isMainTexture = false;
        /// Texels a pixel up to which the shader reads the texture's first level alone; zero when that is not known.
        float firstLevelTexelsPerPixel = 0.0f;
        int location = -1;
        int tilingLocation = -1;
    };

    /// Compiles and links the program, and finds where its values go; false, with the reason logged, when it fails.
    bool Make() const;
    void Link() const;
    void FindSlots() const;

    /// What it is compiled from, kept to link it again once let go.
    ShaderSource m_Source;
    uint32_t m_KeywordMask = 0;
    bool m_OutlinePass = false;
    ShaderShortcuts m_Shortcuts;
    /// Made again, as it was, when it is needed after being let go.
    mutable GlObject m_Program;
    mutable bool m_IsLetGo = false;
    mutable int64_t m_LastFrameUsed = 0;
    mutable int m_WorldToClip = -1;
    mutable std::vector<Slot> m_Slots;
};
