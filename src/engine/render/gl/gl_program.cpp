/*
 * Links a shader's two stages into a driver program and hands it a material's values for each draw
 * call. Linking records a slot for each property, in the shader's order; drawing walks the slots
 * beside the material's values, so both must keep that order. Programs stand in a set shared by
 * the application from construction to destruction, through which idle ones give up their driver's
 * program. Asking whether one is usable links it again, which is why what linking fills in is
 * mutable.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/material_state.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>
#include <unordered_set>

namespace {

using eKind = ShaderProperty::eKind;

// A longer log is cut to fit, its closing null included.
constexpr size_t LOG_CAPACITY = 1024;
/// `MainTexel()` reads with a bias of -0.75, and so from the first level up to 2^1.25 texels a pixel; a shader that
/// reads
/// `_MainTex` itself does so up to 2^0.5. Both are kept a little below, for the rasteriser's estimate of the level.
constexpr float MAIN_TEXEL_FIRST_LEVEL_REACH = 2.2f;
constexpr float PLAIN_SAMPLE_FIRST_LEVEL_REACH = 1.3f;

// The table is indexed by the mode's number, so its order must match the enum's; a number past 10
// throws.
GLenum GlFactor(BlendMode mode) {
    static constexpr std::array<GLenum, 11> FACTORS = {GL_ZERO,
                                                       GL_ONE,
                                                       GL_DST_COLOR,
                                                       GL_SRC_COLOR,
                                                       GL_ONE_MINUS_DST_COLOR,
                                                       GL_SRC_ALPHA,
                                                       GL_ONE_MINUS_SRC_COLOR,
                                                       GL_DST_ALPHA,
                                                       GL_ONE_MINUS_DST_ALPHA,
                                                       GL_SRC_ALPHA_SATURATE,
                                                       GL_ONE_MINUS_SRC_ALPHA};
    return FACTORS.at(static_cast<size_t>(mode));
}

void SetBlending(BlendMode source, BlendMode destination) {
    // One and zero replace the target's colour with the source's, which drawing without blending
    // does as well.
    if (source == BlendMode::One && destination == BlendMode::Zero) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GlFactor(source), GlFactor(destination));
}

void AttachStage(GLuint program, GLenum stage, std::string_view glsl) {
    const GLuint shader = glCreateShader(stage);
    const char* text = glsl.data();
    // The length goes along because a string view need not end in a null.
    const auto length = static_cast<GLint>(glsl.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting an attached stage only marks it, so that it goes with its program.
    glDeleteShader(shader);

    // The shader is still attached to the program, so its status and log can be read although it
    // is marked for deletion.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, LOG_CAPACITY> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(log.data());
    }
}

// Takes the vertices' coordinates to run from 0 to 1, scaled by x and y and then moved by z and w.
// A scale of 0.5 moved by 0.5 ends at 1 and stays inside; a scale of 2 ends at 2 and leaves.
bool LeavesTexture(Vector4 tiling) {
    return tiling.z < 0.0f || tiling.w < 0.0f || tiling.x + tiling.z > 1.0f || tiling.y + tiling.w > 1.0f;
}

/// What a texture read at the vertices' coordinates through `tiling` sees of the draw call.
TextureDetail DetailOf(float firstLevelReach, Vector4 tiling, const TextureDetail& drawn) {
    // Without a known reach the coordinates it is read at are unknown too, so the steps per pixel
    // are left out and just the scales and the camera pass on.
    if (firstLevelReach <= 0.0f) {
        return {.pixelsPerUnit = drawn.pixelsPerUnit, .detailScale = drawn.detailScale, .camera = drawn.camera};
    }
    // A mirrored texture has a negative scale but steps over as many texels. With a scale of 2, a
    // step of 0.01 a pixel becomes 0.02.
    const Vector2 stretch = glm::abs(Vector2(tiling));
    return {drawn.pixelsPerUnit,
            {drawn.uvPerPixel[0] * stretch, drawn.uvPerPixel[1] * stretch},
            firstLevelReach,
            drawn.detailScale,
            {drawn.finestUvPerPixel[0] * stretch, drawn.finestUvPerPixel[1] * stretch},
            drawn.viewPixelsPerUnit,
            drawn.camera};
}

// Keeps x and y of the two axes and of the translation, which is the matrix's fourth column. Depth
// and perspective are dropped.
glm::mat3 Flattened(const Matrix4& matrix) {
    return {matrix[0].x, matrix[0].y, 0.0f, matrix[1].x, matrix[1].y, 0.0f, matrix[3].x, matrix[3].y, 1.0f};
}

/// Every program alive, for letting go of those that no screen draws with any more.
struct LivePrograms {
    // Not owned: the destructor must take each out before its memory goes.
    std::unordered_set<const GlProgram*> programs;
};

} // namespace

// Counts as used from the frame it is made in, so that it is not let go as idle before its first
// draw. A failed link still leaves an object in the set, merely unusable.
GlProgram::GlProgram(const ShaderSource& source, uint32_t keywordMask, bool outlinePass, ShaderShortcuts shortcuts)
    : m_Source(source),
      m_KeywordMask(keywordMask),
      m_OutlinePass(outlinePass),
      m_Shortcuts(shortcuts),
      m_LastFrameUsed(Time::FrameCount()) {
    Make();
    PerApp<LivePrograms>::Get().programs.insert(this);
}

GlProgram::~GlProgram() {
    if (LivePrograms* live = PerApp<LivePrograms>::Find()) {
        live->programs.erase(this);
    }
}

// May compile and link, so it costs far more than a plain question; IsLetGo() asks without that.
// The mark is cleared first, so a link that fails is not tried again at each call.
bool GlProgram::IsUsable() const {
    if (m_IsLetGo) {
        m_IsLetGo = false;
        Make();
    }
    return static_cast<bool>(m_Program);
}

// A program last used in `frame` itself stays: given 100, one used in 99 goes and one used in 100
// does not. The pointers given back are to objects that still live, having lost just their
// driver's program.
std::vector<const GlProgram*> GlProgram::LetGoOfUnusedSince(int64_t frame) {
    std::vector<const GlProgram*> letGo;
    LivePrograms* live = PerApp<LivePrograms>::Find();
    if (live == nullptr) {
        return letGo;
    }
    for (const GlProgram* program : live->programs) {
        // One that did not compile stays as it is: linked again, it would only log its fault again.
        if (program->m_Program && program->m_LastFrameUsed < frame) {
            program->m_Program.Reset();
            program->m_IsLetGo = true;
            letGo.push_back(program);
        }
    }
    return letGo;
}

bool GlProgram::Make() const {
    // Stands outside the try, so a missing OpenGL is thrown on to the caller instead of being
    // logged as a shader's fault.
    m_Program.Create(GlObject::eKind::PROGRAM);
    // FindSlots() appends, so slots from an earlier link would otherwise be walked twice and throw
    // off the count of values.
    m_Slots.clear();
    try {
        Link();
        FindSlots();
        return true;
    } catch (const std::runtime_error& error) {
        // Emptied, so that IsUsable() answers false and Use() sets nothing.
        m_Program.Reset();
        Log::Error("{} does not compile: {}", m_Source.file, error.what());
        return false;
    }
}

void GlProgram::Link() const {
    const GLuint program = m_Program.Name();
    AttachStage(program, GL_VERTEX_SHADER, ShaderSource::VertexGlsl());
    AttachStage(program, GL_FRAGMENT_SHADER, m_Source.FragmentGlsl(m_KeywordMask, m_OutlinePass, m_Shortcuts));
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, LOG_CAPACITY> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(log.data());
    }
}

// A uniform that the linked program does not use gets location -1, which OpenGL ignores when a
// value is set, so no slot needs a check.
void GlProgram::FindSlots() const {
    const auto locate = [this](const std::string& name) {
        return glGetUniformLocation(m_Program.Name(), name.c_str());
    };
    m_WorldToClip = locate("u_WorldToClip");
    // Only the main texture is read at coordinates known here: the vertices' own, through its tiling.
    const float mainReach =
        m_Source.ReadsMainTextureOnlyByMainTexel() ? MAIN_TEXEL_FIRST_LEVEL_REACH : PLAIN_SAMPLE_FIRST_LEVEL_REACH;
    for (const ShaderProperty& property : m_Source.properties) {
        const bool isMainTexture = property.name == "_MainTex";
        m_Slots.push_back({property.kind, property.blank, isMainTexture, isMainTexture ? mainReach : 0.0f,
                           locate(property.name), locate(property.name + "_Tiling")});
    }
}

// Returns early for an unusable program, leaving the driver's state as it was; the caller has to
// ask IsUsable() to know.
void GlProgram::Use(const MaterialState& state, Texture* mainTexture, const Matrix4& worldToClip,
                    const TextureDetail& detail) const {
    if (!IsUsable()) {
        return;
    }
    m_LastFrameUsed = Time::FrameCount();
    glUseProgram(m_Program.Name());
    glUniformMatrix3fv(m_WorldToClip, 1, GL_FALSE, glm::value_ptr(Flattened(worldToClip)));
    SetBlending(state.sourceBlend, state.destinationBlend);

    // Two counts run apart: `next` over the values, `unit` over the textures. A float, a matrix
    // and a texture take value 0, values 1 to 4 and value 5, while the texture is still unit 0.
    size_t next = 0;
    int unit = 0;
    for (const Slot& slot : m_Slots) {
        const float* values = glm::value_ptr(state.values[next]);
        next += slot.kind == eKind::Matrix ? Matrix4::length() : 1;
        if (slot.kind == eKind::Float) {
            glUniform1f(slot.location, *values);
        } else if (slot.kind == eKind::Matrix) {
            // Reads 16 floats on from the first of four neighbouring values.
            glUniformMatrix4fv(slot.location, 1, GL_FALSE, values);
        } else if (slot.kind == eKind::Texture) {
            const Vector4 tiling = glm::make_vec4(values);
            // The caller's texture stands in for the material's own in the main slot alone; where
            // neither gives one, the property's blank is bound.
            Texture* texture = slot.isMainTexture && mainTexture != nullptr ? mainTexture : state.textures[unit].get();
            (texture != nullptr ? *texture : Texture::Blank(slot.blank))
                .Bind(unit, LeavesTexture(tiling), DetailOf(slot.firstLevelTexelsPerPixel, tiling, detail));
            // Moves on after the bind, and for main textures given by the caller too, so that the
            // unit stays the index into the material's textures.
            glUniform1i(slot.location, unit++);
            glUniform4fv(slot.tilingLocation, 1, values);
        } else {
            glUniform4fv(slot.location, 1, values);
        }
    }
}
