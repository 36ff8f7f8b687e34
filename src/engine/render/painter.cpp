/*
 * Gathers triangles in world units into batches and, as the mode says, draws them to a render
 * target with OpenGL ES, records them or readies programs with them. Use chooses a state, the
 * drawing methods append to the vectors, and a change of state, clip, limit or stencil leads to
 * Flush. Flush sends the held opaque triangles before the blended ones, each through DrawGathered,
 * which picks Draw, Record or WarmUp. Clip, stencil and detail are read only at that moment, so
 * what changes the clip or stencil has to flush first. Textures are held by plain pointer and must
 * live until then.
 */
#include "engine/render/painter.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/render/gl/deleted_in_driver.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/material_state.h"
#include "engine/render/mesh.h"
#include "engine/render/paint_measure.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <unordered_set>

namespace {

// The corners go round the quad's outline, and both triangles share the diagonal from corner 0 to
// corner 2.
constexpr std::array QUAD_INDICES = {0, 1, 2, 0, 2, 3};
constexpr int CORNERS_PER_TRIANGLE = 3;
constexpr GLuint ALL_STENCIL_BITS = 0xFF;

Rect WholeOf(const Texture& texture) {
    return Rect::FromCorners(Vector2(0.0f), texture.Size());
}

/// Left, bottom, width and height in whole pixels.
glm::ivec4 Snapped(Vector2 min, Vector2 max) {
    // Rounds the two edges, not the size, so that neighbours with a common edge meet without a
    // gap: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide. A maximum below the minimum gives size
    // 0.
    const Vector2Int first = glm::round(min);
    return {first, glm::max(Vector2Int(glm::round(max)) - first, 0)};
}

/// What a program is readied for by drawing with it. Textures count by their identity, which holds their size and
/// sampling.
struct WarmedState {
    auto operator<=>(const WarmedState&) const = default;

    const GlProgram* program = nullptr;
    BlendMode sourceBlend = BlendMode::One;
    BlendMode destinationBlend = BlendMode::Zero;
    int stencil = 0;
    const RenderTexture* target = nullptr;
    const Texture* mainTexture = nullptr;
    std::vector<const Texture*> textures;
};

// The states hold addresses, not owners. An entry left behind by a deleted texture or program
// would make a new one at the same address look warmed already, which is why both have a method
// that removes theirs.
struct WarmedStates {
    std::set<WarmedState> states;
};

// The pointers lead straight into the vertex vector's memory, so it must neither grow nor be
// cleared before the draw call. Colour bytes are normalized: 255 reaches the shader as 1.0.
void SetVertexArrays(const PaintVertex& first) {
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(PaintVertex), &first.position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(PaintVertex), &first.uv);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PaintVertex), &first.color);
    for (const GLuint attribute : {0, 1, 2}) {
        glEnableVertexAttribArray(attribute);
    }
}

/// Of a box of pixels (x, y, width, height), what lies within the limit, where there is one.
glm::ivec4 WithinLimit(const glm::ivec4& box, const std::optional<glm::ivec4>& limit) {
    if (!limit) {
        return box;
    }
    // A box of 0, 0, 100, 100 under a limit of 50, 50, 100, 100 leaves 50, 50, 50, 50. Where the
    // two do not meet, the size stops at 0, since glScissor refuses a negative one.
    const glm::ivec2 first = glm::max(glm::ivec2(box), glm::ivec2(*limit));
    const glm::ivec2 last =
        glm::min(glm::ivec2(box) + glm::ivec2(box.z, box.w), glm::ivec2(*limit) + glm::ivec2(limit->z, limit->w));
    return {first, glm::max(last - first, 0)};
}

} // namespace

Painter::Painter(RenderTexture& target)
    : Painter(target, WholeOf(target), glm::ortho(0.0f, target.Size().x, 0.0f, target.Size().y)) {
    // Positions are pixels here, so the other constructor measured one pixel per unit. Zero
    // replaces that as the mark of such a painter, which SetDetailScale and Submit test for.
    m_DetailPixelsPerUnit = 0.0f;
}

// PixelsPerUnit reads the viewport and the matrix, so both have to be declared before
// m_DetailPixelsPerUnit: members are initialised in the order of their declaration.
Painter::Painter(RenderTexture& target, const Rect& viewport, const Matrix4& worldToClip, eMode mode)
    : m_Target(target),
      m_Mode(mode),
      m_Viewport(viewport),
      m_WorldToClip(worldToClip),
      m_DetailPixelsPerUnit(PixelsPerUnit()),
      m_State(Material::Default()->State()) {}

// Whatever is still gathered is drawn here, so the target and the textures in use must outlive the
// painter.
Painter::~Painter() {
    Guarded("Drawing", [this] { Flush(); });
}

void Painter::Copy(Texture& source, RenderTexture& destination) {
    Copy(source, destination, *Material::Default());
}

void Painter::Copy(Texture& source, RenderTexture& destination, const Material& material) {
    Painter painter(destination);
    painter.Clear(Color::CLEAR);
    painter.Use(material, &source);
    // Only gathered at this point; the draw call comes as the local painter is destroyed on
    // return.
    painter.DrawRect(WholeOf(destination));
}

bool Painter::WarmUp(RenderTexture& target, const Material& material, Texture* mainTexture) {
    Painter painter(target, WholeOf(target), glm::ortho(0.0f, target.Size().x, 0.0f, target.Size().y),
                    eMode::WARM_UP_FADES);
    painter.m_DetailPixelsPerUnit = 0.0f;
    painter.Use(material, mainTexture);
    painter.DrawRect(WholeOf(target));
    // Pictures on their way are noted while the triangles are flushed, so the answer below would
    // come too early if the flush were left to the destructor.
    painter.Flush();
    return !painter.MetPicturesOnTheirWay();
}

void Painter::ForgetWarmedWith(const Texture& texture) {
    WarmedStates* warmed = PerApp<WarmedStates>::Find();
    if (warmed == nullptr) {
        return;
    }
    std::erase_if(warmed->states, [&texture](const WarmedState& state) {
        return state.target == &texture || state.mainTexture == &texture ||
               std::ranges::find(state.textures, &texture) != state.textures.end();
    });
}

void Painter::LetGoOfProgramsUnusedSince(int64_t frame) {
    // The programs are let go even where nothing was warmed. The pointers that come back are
    // compared below and not followed.
    const std::vector<const GlProgram*> letGo = GlProgram::LetGoOfUnusedSince(frame);
    WarmedStates* warmed = PerApp<WarmedStates>::Find();
    if (letGo.empty() || warmed == nullptr) {
        return;
    }
    // Linked again, a program is new to the driver in every state.
    const std::unordered_set<const GlProgram*> gone(letGo.begin(), letGo.end());
    std::erase_if(warmed->states, [&gone](const WarmedState& state) { return gone.contains(state.program); });
}

float Painter::PixelsPerUnit() const {
    return PaintMeasure::PixelsPerUnit(m_Viewport, m_WorldToClip);
}

void Painter::SetDetailScale(float scale, float targetTexelsPerPixel) {
    // A painter in the target's pixels sends its pictures whole whatever the scale.
    if (m_DetailPixelsPerUnit > 0.0f) {
        // With 200 pixels per unit, 2 texels per pixel and a scale of 0.5, this gives 50. Submit
        // reads it at the flush, so the scale belongs before the drawing it is meant for.
        m_DetailPixelsPerUnit = PixelsPerUnit() / targetTexelsPerPixel * scale;
    }
    m_DetailScale = scale;
}

void Painter::Use(const Material& material, Texture* mainTexture) {
    const std::shared_ptr<const MaterialState>& state = material.State();
    // DrawMesh tests this for null, and then blends the opaque triangles as well.
    m_OpaqueState = material.OpaqueState();
    UseState(state, mainTexture);
}

void Painter::UseState(const std::shared_ptr<const MaterialState>& state, Texture* mainTexture) {
    // The triangles gathered so far keep their own state until others are added: a run of opaque quads, each chosen
    // with its blended material and then drawn with its opaque state, stays one draw call.
    m_State = state;
    m_MainTexture = mainTexture;
}

bool Painter::IsGatheredState() const {
    // Comparing the pointers first spares the full comparison for the same material, while two
    // materials with equal states still share a batch. The gathered state is followed here, so
    // callers ask only while there are gathered indices.
    return m_MainTexture == m_GatheredTexture && (m_State == m_GatheredState || *m_State == *m_GatheredState);
}

void Painter::SetClip(const std::optional<Rect>& area) {
    if (area != m_Clip) {
        // ScissorBox reads the clip at the draw call, so the triangles gathered under the old one
        // have to go first.
        Flush();
        m_Clip = area;
    }
}

void Painter::LimitTo(const Rect& pixels) {
    Flush();
    // Kept in whole target pixels and apart from the clip, so that SetClip cannot lift it;
    // ScissorBox takes what lies in both.
    m_Limit = Snapped(pixels.Min(), pixels.Max());
}

void Painter::SetStencilMasks(const std::vector<Renderer*>& masks) {
    // A mask's own graphic asks for the masks above it while its outline is drawn; the level already holds them.
    if (IsDrawingOutline()) {
        return;
    }
    if (masks.empty()) {
        // m_StencilMasks stays as it is, since the stencil buffer still holds those outlines: mask
        // A, then none, then A again draws the outline once.
        SetStencil(eStencil::OFF, 0);
        return;
    }
    if (m_Mode == eMode::RECORD) {
        // Going from mask A to mask B keeps the level at 1, so SetStencil would see no change and
        // the batch gathered under A would be recorded with B.
        Flush();
        m_StencilMasks = masks;
    } else if (m_StencilMasks != masks) {
        DrawOutlines(masks);
    }
    SetStencil(eStencil::INSIDE, static_cast<int>(masks.size()));
}

void Painter::DrawOutlines(const std::vector<Renderer*>& masks) {
    Flush();
    // The outlines are drawn whole, because later draws with the same masks reuse them under other
    // clips. It also has to go before BindTarget, whose scissor limits the clear below.
    const std::optional<Rect> clip = std::exchange(m_Clip, std::nullopt);
    const std::shared_ptr<const MaterialState> state = m_State;
    Texture* const mainTexture = m_MainTexture;

    m_Target.BindAsTargetWithStencil();
    BindTarget();
    // The stencil mask holds for glClear too: bits it left out would keep their old levels.
    glStencilMask(ALL_STENCIL_BITS);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Level n is reached only inside the first n outlines.
    for (size_t i = 0; i < masks.size(); ++i) {
        SetStencil(eStencil::OUTLINE, static_cast<int>(i) + 1);
        // A mask without a material draws no outline, so its level is reached nowhere and what it
        // masks stays hidden.
        if (masks[i]->SharedMaterial()) {
            masks[i]->Draw(*this);
        }
        // Flushed while the clip that the mask may have set still holds; the reset after it keeps
        // that clip from cutting the next outline.
        Flush();
        m_Clip = std::nullopt;
    }
    m_StencilMasks = masks;
    m_Clip = clip;
    m_State = state;
    m_MainTexture = mainTexture;
}

void Painter::SetStencil(eStencil stencil, int level) {
    if (stencil != m_Stencil || level != m_StencilLevel) {
        Flush();
        m_Stencil = stencil;
        m_StencilLevel = level;
    }
}

void Painter::ApplyStencil() const {
    if (m_Stencil == eStencil::OFF) {
        return;
    }
    m_Target.BindAsTargetWithStencil();
    glEnable(GL_STENCIL_TEST);
    glStencilMask(ALL_STENCIL_BITS);
    if (m_Stencil == eStencil::OUTLINE) {
        // With masks A and B, A raises 0 to 1, and B raises 1 to 2 only where A did, so content at
        // level 2 shows in their overlap. Testing for equality also keeps overlapping triangles of
        // one outline from raising a pixel twice.
        glStencilFunc(GL_EQUAL, m_StencilLevel - 1, ALL_STENCIL_BITS);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else {
        glStencilFunc(GL_EQUAL, m_StencilLevel, ALL_STENCIL_BITS);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void Painter::LiftStencil() const {
    if (m_Stencil != eStencil::OFF) {
        glDisable(GL_STENCIL_TEST);
        // The colour mask holds for glClear as well, so left off after an outline it would make
        // the next Clear change nothing.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

void Painter::Clear(const Color& premultiplied) {
    Flush();
    if (m_Mode == eMode::RECORD) {
        return;
    }
    // Sets the scissor, which glClear obeys: only the pixels within the clip and the limit are
    // cleared.
    BindTarget();
    const float alpha = premultiplied.a;
    // No channel of a premultiplied colour may exceed its alpha: 1, 1, 1 at an alpha of 0.5 is
    // cleared to 0.5, 0.5, 0.5.
    glClearColor(std::min(premultiplied.r, alpha), std::min(premultiplied.g, alpha), std::min(premultiplied.b, alpha),
                 alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::DrawQuad(const Quad& corners) {
    DrawTriangles(corners, QUAD_INDICES);
}

void Painter::DrawRect(const Rect& area, const Color& color, const Rect& uvs) {
    DrawRect(area, Matrix4(1.0f), color, uvs);
}

void Painter::DrawRect(const Rect& area, const Matrix4& localToWorld, const Color& color, const Rect& uvs) {
    const Color32 bytes = Color32::From(color);
    // One share from 0 to 1 places the corner in the area and in the texture alike: in an area at
    // 10, 20 of size 4 by 2, the share 1, 0 is the point 14, 20.
    const auto corner = [&](Vector2 share) {
        const Vector2 local = area.Min() + area.Size() * share;
        return PaintVertex{localToWorld * Vector4(local, 0.0f, 1.0f), uvs.Min() + uvs.Size() * share, bytes};
    };
    DrawQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::DrawLine(Vector2 from, Vector2 to, float width, const Color& color) {
    // Half the width along the line, turned a quarter below to reach its sides. A line from 0, 0
    // to 10, 0 of width 2 has the side 0, 1 and so covers -1 to 1 in y, ending exactly at its two
    // points.
    const Vector2 along = Math::Normalized(to - from) * (width * 0.5f);
    const Vector2 side(-along.y, along.x);
    const Color32 bytes = Color32::From(color);
    DrawQuad({{{from - side, {0, 0}, bytes},
               {to - side, {1, 0}, bytes},
               {to + side, {1, 1}, bytes},
               {from + side, {0, 1}, bytes}}});
}

void Painter::DrawTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices) {
    // Goes before the vertices are added: it takes their current count as the offset of the new
    // ones, and may flush, which would throw the new ones away or draw them with the old state.
    AddIndices(indices);
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    if (!indices.empty()) {
        // One box for the whole call, which HoldOpaque later tests opaque triangles against.
        // Without indices there would be no box to speak of.
        m_GatheredAreas.push_back(AreaOf(vertices, indices));
    }
}

void Painter::DrawMesh(const Mesh& mesh, const Matrix4& localToWorld, const Color& tint) {
    if (!mesh.IsDrawable()) {
        return;
    }
    std::vector<PaintVertex> corners;
    corners.reserve(mesh.Vertices().size());
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        // Positions and tint are worked out here rather than in the shader, so meshes with
        // different transforms and tints fit in one batch.
        corners.push_back({localToWorld * Vector4(mesh.Vertices()[i], 1.0f),
                           i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vector2(0.0f),
                           Color32::From(mesh.ColorAt(i) * tint)});
    }
    // Counted before the mesh's own blended triangles are added, so that HoldOpaque can leave them
    // out of its overlap test.
    const size_t areasBefore = m_GatheredAreas.size();
    if (!mesh.Indices().empty()) {
        DrawTriangles(corners, mesh.Indices());
    }
    if (mesh.OpaqueIndices().empty()) {
        return;
    }
    // One vertex or a tint below full alpha is enough to blend the whole inside: written without
    // blending at a tint of 0.5, it would cover what should show through.
    const bool isOpaque = tint.a >= 1.0f && mesh.HasOpaqueColors();
    // A picture on its way is drawn as its clear stand-in, which only blending leaves unseen: written as it is, it
    // would show as a black box over what lies behind it until the picture comes.
    if (!m_OpaqueState || !isOpaque || IsDrawingOutline() || ArePicturesOnTheirWay() ||
        !ReadsOnlyNearTexels(corners, mesh.OpaqueIndices())) {
        DrawTriangles(corners, mesh.OpaqueIndices());
        return;
    }
    if (WarmsUpFades()) {
        // A fade blends the opaque triangles too, and may be their only blended draw.
        DrawTriangles(corners, mesh.OpaqueIndices());
    }
    HoldOpaque(corners, mesh.OpaqueIndices(), areasBefore);
}

void Painter::HoldOpaque(std::span<const PaintVertex> vertices, std::span<const int> indices, size_t areasBefore) {
    // Held apart from the blended triangles gathered with them, and drawn before them, the opaque parts of a run of
    // sprites of one sheet are one draw call, and their blended edges another: the order changes nothing where no
    // opaque triangle lies under blended ones gathered before it. Its own mesh's blended triangles only meet it.
    const bool isHeldState =
        m_HeldOpaqueIndices.empty() || (m_HeldOpaqueTexture == m_MainTexture &&
                                        (m_HeldOpaqueState == m_OpaqueState || *m_HeldOpaqueState == *m_OpaqueState));
    // Adding the mesh's blended triangles may have flushed and left fewer areas than were counted,
    // and the span must not run past them.
    const std::span<const Rect> before(m_GatheredAreas.data(), std::min(areasBefore, m_GatheredAreas.size()));
    bool isClear = true;
    for (size_t corner = 0; isClear && corner + CORNERS_PER_TRIANGLE <= indices.size();
         corner += CORNERS_PER_TRIANGLE) {
        // Tested triangle by triangle, since the box round the whole mesh would report overlaps
        // that no single triangle has.
        const Rect area = AreaOf(vertices, indices.subspan(corner, CORNERS_PER_TRIANGLE));
        isClear = std::ranges::none_of(before, [&](const Rect& gathered) { return gathered.Overlaps(area); });
    }
    // If a blended shadow over 0 to 10 is already gathered and an opaque triangle comes at 5,
    // holding it would draw it first and put the shadow on top. The flush sends the shadow ahead
    // instead.
    if (!isHeldState || !isClear || (!m_Indices.empty() && !IsGatheredState())) {
        Flush();
    }
    // Also true after the flush above, which empties the held triangles.
    if (m_HeldOpaqueIndices.empty()) {
        m_HeldOpaqueState = m_OpaqueState;
        m_HeldOpaqueTexture = m_MainTexture;
    }
    // All the mesh's vertices are copied, even those no opaque triangle uses, so that one offset
    // fits every index: after 8 held vertices, index 2 becomes 10.
    const auto first = static_cast<unsigned>(m_HeldOpaqueVertices.size());
    for (const int index : indices) {
        m_HeldOpaqueIndices.push_back(first + index);
    }
    m_HeldOpaqueVertices.insert(m_HeldOpaqueVertices.end(), vertices.begin(), vertices.end());
}

Rect Painter::AreaOf(std::span<const PaintVertex> vertices, std::span<const int> indices) {
    // Starts inside out, so that the first corner sets both ends. Callers pass at least one index,
    // or it would stay that way.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const int index : indices) {
        min = glm::min(min, vertices[index].position);
        max = glm::max(max, vertices[index].position);
    }
    return Rect::FromCorners(min, max);
}

bool Painter::ReadsOnlyNearTexels(std::span<const PaintVertex> vertices, std::span<const int> indices) const {
    const Texture* texture = m_MainTexture;
    size_t unit = 0;
    for (const ShaderProperty& property : m_State->shader->Source().properties) {
        if (property.kind != ShaderProperty::eKind::Texture) {
            continue;
        }
        // The state's textures are counted by texture properties alone: after a colour and one
        // other texture, _MainTex is at place 1. A texture given to Use goes before the material's
        // own.
        if (property.name == "_MainTex" && texture == nullptr && unit < m_State->textures.size()) {
            texture = m_State->textures[unit].get();
        }
        ++unit;
    }
    if (texture == nullptr) {
        return true;
    }
    const glm::mat2 worldToPixels = PaintMeasure::WorldToPixels(m_Viewport, m_WorldToClip);
    return PaintMeasure::ReadsOnlyNearTexels(*texture,
                                             PaintMeasure::LargestUvStepsPerPixel(worldToPixels, vertices, indices));
}

void Painter::Flush() {
    const std::shared_ptr<const MaterialState> chosen = m_State;
    Texture* const chosenTexture = m_MainTexture;
    if (!m_HeldOpaqueIndices.empty()) {
        // Lends the held triangles to DrawGathered, which reads and clears m_Vertices and
        // m_Indices. The second swap brings the blended ones back and leaves the held vectors
        // empty.
        std::swap(m_Vertices, m_HeldOpaqueVertices);
        std::swap(m_Indices, m_HeldOpaqueIndices);
        m_State = m_HeldOpaqueState;
        m_MainTexture = m_HeldOpaqueTexture;
        DrawGathered();
        std::swap(m_Vertices, m_HeldOpaqueVertices);
        std::swap(m_Indices, m_HeldOpaqueIndices);
    }
    if (!m_Indices.empty()) {
        // What is drawn now is what was gathered, with the state it was gathered with.
        m_State = m_GatheredState;
        m_MainTexture = m_GatheredTexture;
        DrawGathered();
    }
    m_GatheredAreas.clear();
    // Drawing borrowed m_State and m_MainTexture; the caller's choice returns for the triangles
    // that follow.
    m_State = chosen;
    m_MainTexture = chosenTexture;
}

void Painter::DrawGathered() {
    Shader& shader = *m_State->shader;
    const ShaderShortcuts shortcuts = shader.ShortcutsFor(*m_State, m_MainTexture);
    if (m_Mode == eMode::RECORD) {
        Record();
    } else if (m_Mode != eMode::PAINT) {
        WarmUp(shader, shortcuts);
    } else {
        Draw(shader.Program(m_State->keywordMask, IsDrawingOutline(), shortcuts));
    }
    // Emptied in each mode, also where an unusable program or a missing picture meant that nothing
    // was submitted.
    m_Vertices.clear();
    m_Indices.clear();
}

void Painter::Draw(const GlProgram& program) {
    if (program.IsUsable()) {
        // The order matters: while a picture is on its way the state is not noted, so the first
        // draw with the real picture still counts as cold.
        if (!ArePicturesOnTheirWay() && NoteWarmed(program)) {
            Screen::Statistics().coldDrawCalls += 1;
        }
        Submit(program);
        Screen::Statistics().drawCalls += 1;
        Screen::Statistics().triangles += static_cast<int>(m_Indices.size()) / CORNERS_PER_TRIANGLE;
        const double filled =
            PaintMeasure::FilledPixels(m_Viewport, m_WorldToClip, ScissorBox(), m_Vertices, m_Indices);
        Screen::Statistics().filledPixels += filled;
        // One and Zero write the source as it is; any other pair counts as blending.
        if (m_State->sourceBlend != BlendMode::One || m_State->destinationBlend != BlendMode::Zero) {
            Screen::Statistics().blendedPixels += filled;
        }
    }
}

void Painter::Record() {
    Batch batch{.state = m_State,
                .mainTexture = m_MainTexture,
                .scissor = ScissorBox(),
                .stencil = static_cast<int>(m_Stencil),
                .stencilLevel = m_StencilLevel,
                .stencilMasks = m_Stencil == eStencil::OFF ? std::vector<Renderer*>()
                                                           : m_StencilMasks.value_or(std::vector<Renderer*>()),
                .vertices = m_Vertices,
                .indices = m_Indices};
    if (m_MainTexture) {
        batch.textureVersions.push_back(m_MainTexture->Version());
    }
    for (const std::shared_ptr<Texture>& texture : m_State->textures) {
        // An empty place gives 0 instead of being skipped, so that each version keeps its
        // texture's position after the main texture's, if there is one.
        batch.textureVersions.push_back(texture ? texture->Version() : 0);
    }
    m_Batches.push_back(std::move(batch));
}

void Painter::Submit(const GlProgram& program) {
    BindTarget();
    // Warming up, an empty scissor leaves every pixel alone, while the driver still readies the program for the state
    // it is drawn with: blending, stencil, the target and each texture's sampling.
    if (m_Mode != eMode::PAINT) {
        glScissor(0, 0, 0, 0);
    }
    ApplyStencil();
    const glm::mat2 worldToPixels = PaintMeasure::WorldToPixels(m_Viewport, m_WorldToClip);
    // The search for the finest step goes through every triangle, so it is left out where zero
    // pixels per unit says that no detail is chosen.
    program.Use(*m_State, m_MainTexture, m_WorldToClip,
                {.pixelsPerUnit = m_DetailPixelsPerUnit,
                 .uvPerPixel = PaintMeasure::LargestUvStepsPerPixel(worldToPixels, m_Vertices, m_Indices),
                 .detailScale = m_DetailScale,
                 .finestUvPerPixel = m_DetailPixelsPerUnit > 0.0f
                                         ? PaintMeasure::FinestUvStepsPerPixel(worldToPixels, m_Vertices, m_Indices)
                                         : glm::mat2(0.0f),
                 .viewPixelsPerUnit = PixelsPerUnit(),
                 .camera = m_Camera});
    SetVertexArrays(m_Vertices.front());
    glDrawElements(GL_TRIANGLES, static_cast<int>(m_Indices.size()), GL_UNSIGNED_INT, m_Indices.data());
    DeletedInDriver::NoteDrawCall();
    LiftStencil();
}

bool Painter::ArePicturesOnTheirWay() const {
    return (m_MainTexture != nullptr && m_MainTexture->IsOnItsWay()) ||
           std::ranges::any_of(m_State->textures, [](const std::shared_ptr<Texture>& texture) {
               return texture != nullptr && texture->IsOnItsWay();
           });
}

void Painter::NoteWantedOnTheirWay() const {
    if (m_MainTexture != nullptr && m_MainTexture->IsOnItsWay()) {
        m_MainTexture->NoteWantedOnItsWay();
    }
    for (const std::shared_ptr<Texture>& texture : m_State->textures) {
        if (texture != nullptr && texture->IsOnItsWay()) {
            texture->NoteWantedOnItsWay();
        }
    }
}

bool Painter::ArePicturesPutOff() const {
    return (m_MainTexture != nullptr && m_MainTexture->IsPutOff()) ||
           std::ranges::any_of(m_State->textures, [](const std::shared_ptr<Texture>& texture) {
               return texture != nullptr && texture->IsPutOff();
           });
}

void Painter::WarmUp(Shader& shader, ShaderShortcuts shortcuts) {
    // Warming up with such a picture would read it now, at the detail of the screen on show. The screen that shows it
    // warms up what it draws it with.
    if (ArePicturesPutOff()) {
        return;
    }
    if (ArePicturesOnTheirWay()) {
        // Tells whoever asked for the warming up that this state is not ready yet, whereas a
        // picture put off returns above without a note.
        m_MetPicturesOnTheirWay = true;
        NoteWantedOnTheirWay();
        return;
    }
    // A fade's tint is not white and so needs another program than the white shortcut. Where the
    // colour is not white to begin with, one program serves both.
    std::vector<ShaderShortcuts> tints = {shortcuts};
    if (shortcuts.isColorWhite && WarmsUpFades()) {
        tints.push_back({.isMainTextureWhite = shortcuts.isMainTextureWhite, .isColorWhite = false});
    }
    for (const ShaderShortcuts tint : tints) {
        const GlProgram& program = shader.Program(m_State->keywordMask, IsDrawingOutline(), tint);
        // An unusable program is not noted, and a state already noted is not submitted again.
        if (program.IsUsable() && NoteWarmed(program)) {
            Submit(program);
        }
    }
}

bool Painter::WarmsUpFades() const {
    return m_Mode == eMode::WARM_UP_FADES && m_DetailScale >= 1.0f;
}

bool Painter::NoteWarmed(const GlProgram& program) const {
    // The stencil level is left out: masks nested two deep need no more warming than one.
    WarmedState key{&program,
                    m_State->sourceBlend,
                    m_State->destinationBlend,
                    static_cast<int>(m_Stencil),
                    &m_Target,
                    m_MainTexture,
                    {}};
    std::ranges::transform(m_State->textures, std::back_inserter(key.textures), &std::shared_ptr<Texture>::get);
    // Asking also records: the first call for a state answers true, later ones false until the
    // entry is removed.
    return PerApp<WarmedStates>::Get().states.insert(std::move(key)).second;
}

glm::ivec4 Painter::ReachedPixels() const {
    // Leaves the clip out, unlike ScissorBox.
    return WithinLimit(Snapped(m_Viewport.Min(), m_Viewport.Max()), m_Limit);
}

glm::ivec4 Painter::ScissorBox() const {
    glm::ivec4 box = Snapped(m_Viewport.Min(), m_Viewport.Max());
    if (m_Clip) {
        const auto toPixels = [this](Vector2 point) {
            // Clamping keeps the box inside the viewport. In one 200 pixels wide from 0, a clip
            // coordinate of 0.5 lands on 100 + 0.5 * 100 = 150. Only two corners are mapped, which
            // relies on a view that is neither turned nor flipped.
            const Vector2 clip = glm::clamp(Vector2(m_WorldToClip * Vector4(point, 0.0f, 1.0f)), -1.0f, 1.0f);
            return m_Viewport.Center() + clip * m_Viewport.Size() * 0.5f;
        };
        box = Snapped(toPixels(m_Clip->Min()), toPixels(m_Clip->Max()));
    }
    return WithinLimit(box, m_Limit);
}

void Painter::BindTarget() {
    m_Target.BindAsTarget();
    // Takes the whole viewport, without limit or clip: a smaller one would squeeze the picture
    // into it, while the scissor below cuts it.
    const glm::ivec4 viewport = Snapped(m_Viewport.Min(), m_Viewport.Max());
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);

    const glm::ivec4 scissor = ScissorBox();
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
}

void Painter::AddIndices(std::span<const int> indices) {
    if (!m_Indices.empty() && !IsGatheredState()) {
        Flush();
    }
    // The state is noted with a batch's first triangles, so a Use that nothing is drawn with ends
    // no batch.
    if (m_Indices.empty()) {
        m_GatheredState = m_State;
        m_GatheredTexture = m_MainTexture;
    }
    // Read after the flush, which empties the vertices. Behind a quad of four, a second quad's 0,
    // 1, 2 become 4, 5, 6.
    const auto first = static_cast<unsigned>(m_Vertices.size());
    for (const int index : indices) {
        m_Indices.push_back(first + index);
    }
}
