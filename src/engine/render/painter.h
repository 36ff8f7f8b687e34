#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vectors.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class Camera;
class GlProgram;
class Material;
struct MaterialState;
class Mesh;
class RenderTexture;
class Renderer;
class Shader;
struct ShaderShortcuts;
class Texture;

struct PaintVertex {
    bool operator==(const PaintVertex&) const = default;

    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Color32 color{255, 255, 255, 255};
};

/// Draws into a render texture, in call order, gathering neighbours of equal material state into one draw call.
/// It lives within a call; all has been drawn when it goes.
class Painter {
public:
    using Quad = std::array<PaintVertex, 4>;

    enum class eMode {
        PAINT,
        /// Nothing is drawn. A software rasteriser compiles each program anew for every state it is first drawn with,
        /// which can hold a frame for tens of milliseconds: each state not warmed up before is drawn where no pixel
        /// shows.
        WARM_UP,
        /// The same, and one tinted by white also for the other tints that a fade brings, which may never come: for
        /// what is hidden. A view that is all but covered (a detail scale below one), as the map under the menu's veil,
        /// shows through its cover rather than hides: what fades there comes once the cover has lifted, so only the
        /// tints it is drawn with now are readied for it.
        WARM_UP_FADES,
        /// Nothing is drawn: each draw call is kept as a `Batch`, so that a caller can tell whether a picture drawn
        /// before would come out the same.
        RECORD,
    };

    /// A draw call as it would be sent, with the versions of its textures as they stand now.
    struct Batch {
        bool operator==(const Batch&) const = default;

        std::shared_ptr<const MaterialState> state;
        Texture* mainTexture = nullptr;
        std::vector<uint64_t> textureVersions;
        glm::ivec4 scissor{0};
        int stencil = 0;
        int stencilLevel = 0;
        std::vector<Renderer*> stencilMasks;
        std::vector<PaintVertex> vertices;
        std::vector<unsigned> indices;
    };

    /// Positions are the target's pixels, from its bottom left corner.
    explicit Painter(RenderTexture& target);
    /// Positions are world units, seen through `viewport` (in pixels).
    Painter(RenderTexture& target, const Rect& viewport, const Matrix4& worldToClip, eMode mode = eMode::PAINT);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// Replaces the whole of `destination` with `source`, as it is or as the material's main texture.
    static void Copy(Texture& source, RenderTexture& destination);
    static void Copy(Texture& source, RenderTexture& destination, const Material& material);
    /// Readies what drawing in the target's pixels with the material takes (`eMode::WARM_UP_FADES`), for what draws
    /// there outside a camera's warm-up. False while its pictures are on their way: warmed then, it would be
    /// compiled again at its first real draw.
    [[nodiscard]] static bool WarmUp(RenderTexture& target, const Material& material, Texture* mainTexture = nullptr);
    /// Forgets what was readied for a texture or target that is going: one made later where it lay is new to the
    /// driver, and the states noted would otherwise pile up with every scene that is opened.
    static void ForgetWarmedWith(const Texture& texture);
    /// Lets go of the programs that nothing has drawn with since `frame`, as those of the screens closed before it:
    /// the shaders last the whole game, and so would every program that any screen ever drew with. One let go is
    /// readied again, as at its first use, once something is drawn or warmed up with it.
    static void LetGoOfProgramsUnusedSince(int64_t frame);

    float PixelsPerUnit() const;
    /// Below one, the pictures drawn in world units are sent that much coarser than the target shows them: for a view
    /// that is all but covered, whose detail no one sees. One at first. A target with fewer texels than the screen has
    /// pixels, `targetTexelsPerPixel` of them across for each, has them sent as the screen would show them.
    void SetDetailScale(float scale, float targetTexelsPerPixel = 1.0f);
    [[nodiscard]] float DetailScale() const { return m_DetailScale; }
    /// The camera that draws with it, where one does: where its view is headed tells the pictures the detail that they
    /// will be drawn at.
    void SetCamera(const Camera& camera) { m_Camera = &camera; }
    [[nodiscard]] eMode Mode() const { return m_Mode; }
    [[nodiscard]] RenderTexture& Target() const { return m_Target; }
    /// In the target's pixels.
    [[nodiscard]] const Rect& Viewport() const { return m_Viewport; }
    [[nodiscard]] const Matrix4& WorldToClip() const { return m_WorldToClip; }
    /// The target's pixels that the calls may reach whatever their clip: the viewport, within the limit; x, y, width
    /// and height.
    [[nodiscard]] glm::ivec4 ReachedPixels() const;
    /// What was drawn while recording, once flushed.
    [[nodiscard]] const std::vector<Batch>& Batches() const { return m_Batches; }
    /// Warming up, once flushed: whether a draw call was passed over for a picture still on its way. Its program
    /// would have been readied for the blank that stands in meanwhile, and compiled again at its first real draw.
    [[nodiscard]] bool MetPicturesOnTheirWay() const { return m_MetPicturesOnTheirWay; }

    /// Chooses what the following calls draw with. `mainTexture` stands in for the material's own, and must outlive
    /// the painter.
    void Use(const Material& material, Texture* mainTexture = nullptr);
    /// Limits the following calls to an area, in the same units as their positions.
    void SetClip(const std::optional<Rect>& area);
    /// Limits all that follows to those pixels of the target, whatever the clip.
    void LimitTo(const Rect& pixels);
    /// Limits the following calls to the outlines of `masks`, each seen only within those before it, by drawing them
    /// into the target's stencil unless it holds them already. An empty list lifts the limit.
    void SetStencilMasks(const std::vector<Renderer*>& masks);
    /// While a mask's outline is drawn, what is drawn marks the stencil and leaves the colours alone.
    [[nodiscard]] bool IsDrawingOutline() const { return m_Stencil == eStencil::OUTLINE; }

    /// Fills the viewport. Render textures hold premultiplied colours, and this one is written as it is.
    void Clear(const Color& premultiplied);
    /// The corners go round the quad, in either direction.
    void DrawQuad(const Quad& corners);
    void DrawRect(const Rect& area, const Color& color = Color::WHITE, const Rect& uvs = {0, 0, 1, 1});
    void DrawRect(const Rect& area, const Matrix4& localToWorld, const Color& color, const Rect& uvs);
    void DrawLine(Vector2 from, Vector2 to, float width, const Color& color);
    void DrawTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices);
    void DrawMesh(const Mesh& mesh, const Matrix4& localToWorld, const Color& tint = Color::WHITE);
    void Flush();

private:
    enum class eStencil { OFF, OUTLINE, INSIDE };

    void UseState(const std::shared_ptr<const MaterialState>& state, Texture* mainTexture);
    /// Whether the state chosen now is that of the triangles gathered.
    [[nodiscard]] bool IsGatheredState() const;
    void DrawGathered();
    /// Gathers the opaque triangles of a mesh drawn with the state chosen now, to be drawn with its opaque state;
    /// `areasBefore` of the blended calls gathered came before the mesh.
    void HoldOpaque(std::span<const PaintVertex> vertices, std::span<const int> indices, size_t areasBefore);
    /// What the triangles cover, in the units of their positions.
    [[nodiscard]] static Rect AreaOf(std::span<const PaintVertex> vertices, std::span<const int> indices);
    /// Whether the triangles read the main texture only within a few of its texels of each pixel.
    [[nodiscard]] bool ReadsOnlyNearTexels(std::span<const PaintVertex> vertices, std::span<const int> indices) const;
    void Draw(const GlProgram& program);
    void Record();
    /// Draws the batch with `program`, as the state and the stencil ask; warming up, where no pixel shows.
    void Submit(const GlProgram& program);
    void WarmUp(Shader& shader, ShaderShortcuts shortcuts);
    /// Whether warming up readies the tints of fades too (`eMode::WARM_UP_FADES`).
    [[nodiscard]] bool WarmsUpFades() const;
    /// Notes that the driver has readied the program for the state drawn now. True the first time.
    bool NoteWarmed(const GlProgram& program) const;
    [[nodiscard]] bool ArePicturesOnTheirWay() const;
    /// Those of its pictures on their way are wanted by this frame.
    void NoteWantedOnTheirWay() const;
    /// Their decoding is put off until a screen that shows them is read.
    [[nodiscard]] bool ArePicturesPutOff() const;
    void BindTarget();
    void AddIndices(std::span<const int> indices);
    void SetStencil(eStencil stencil, int level);
    void DrawOutlines(const std::vector<Renderer*>& masks);
    void ApplyStencil() const;
    /// What the following calls may draw on, in the target's pixels: the viewport, or the clip within it.
    [[nodiscard]] glm::ivec4 ScissorBox() const;
    void LiftStencil() const;

    RenderTexture& m_Target;
    eMode m_Mode = eMode::PAINT;
    Rect m_Viewport;
    Matrix4 m_WorldToClip;
    /// Pictures drawn in world units are sent to the graphics memory at the detail that the target shows them at.
    float m_DetailPixelsPerUnit = 0.0f;
    float m_DetailScale = 1.0f;
    const Camera* m_Camera = nullptr;
    std::optional<Rect> m_Clip;
    std::optional<glm::ivec4> m_Limit;
    std::shared_ptr<const MaterialState> m_State;
    /// The material's state without blending, for the opaque triangles of a mesh.
    std::shared_ptr<const MaterialState> m_OpaqueState;
    Texture* m_MainTexture = nullptr;
    /// Those of the triangles gathered and not yet drawn.
    std::shared_ptr<const MaterialState> m_GatheredState;
    Texture* m_GatheredTexture = nullptr;
    std::vector<PaintVertex> m_Vertices;
    std::vector<unsigned> m_Indices;
    /// Where each call gathered in those reaches, while opaque triangles may be held apart from them.
    std::vector<Rect> m_GatheredAreas;
    /// Opaque triangles gathered apart, drawn before those above, without blending.
    std::shared_ptr<const MaterialState> m_HeldOpaqueState;
    Texture* m_HeldOpaqueTexture = nullptr;
    std::vector<PaintVertex> m_HeldOpaqueVertices;
    std::vector<unsigned> m_HeldOpaqueIndices;
    eStencil m_Stencil = eStencil::OFF;
    int m_StencilLevel = 0;
    /// What the target's stencil holds now; nothing is known of it before this painter first draws into it.
    std::optional<std::vector<Renderer*>> m_StencilMasks;
    std::vector<Batch> m_Batches;
    bool m_MetPicturesOnTheirWay = false;
};
