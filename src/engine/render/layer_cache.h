#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

#include <glm/ext/vector_int2_sized.hpp>

#include <memory>
#include <optional>
#include <vector>

class Material;
class RenderTexture;

/// Draws the renderers below its object from a picture of them that it keeps between frames, in the screen's own
/// pixels: a still backdrop of many overlapping layers then costs a scrolling view one layer. The picture holds the
/// view and a margin round it; a view that moves has only what it uncovers drawn anew, and the margin is filled in
/// while the view rests. All is drawn anew when what the renderers would draw changes, or the view's scale or size.
/// A view whose scale changes from frame to frame, a turned view and a picture for the game draw them directly.
/// The renderers below it are drawn only through it, where it stands in the draw order; none is drawn between them.
class LayerCache : public Renderer {
public:
    /// The enabled ones.
    static const std::vector<LayerCache*>& All();

    LayerCache();

    void Describe(Fields& fields) override;

    /// The active and enabled renderers that it draws, in no order.
    [[nodiscard]] std::vector<Renderer*> Members() const;

    /// Where its members reach, at the depth of the farthest one.
    Bounds WorldBounds() const override;
    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
    /// The largest of its members'.
    [[nodiscard]] std::optional<Rect> OpaqueArea() const override;

    /// How many of the screen's pixels it drew into its picture at the last frame that it drew, and whether it drew
    /// its members directly then.
    [[nodiscard]] double PixelsRedrawn() const { return m_PixelsRedrawn; }
    [[nodiscard]] bool DrewDirectly() const { return m_DrewDirectly; }
    /// How many pixels it took into its picture from those that its members drew directly at the last frame.
    [[nodiscard]] double PixelsKept() const { return m_PixelsKept; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Whole pixels from the bottom left, in the picture's endless grid: one of them is the texel at the position
    /// modulo the picture's size.
    struct PixelBox {
        bool operator==(const PixelBox&) const = default;
        [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
        [[nodiscard]] bool Holds(const PixelBox& other) const;
        [[nodiscard]] PixelBox Meet(const PixelBox& other) const;
        [[nodiscard]] long long Area() const;

        glm::i64vec2 min{0};
        glm::i64vec2 max{0};
    };

    /// Of a box in the grid, what falls within one repeat of the picture, and where that repeat begins.
    struct PeriodPart {
        PixelBox part;
        glm::i64vec2 period{0};
    };

    /// What makes the picture's pixels those of the screen.
    struct View {
        bool operator==(const View&) const = default;

        Vector2 pixelsPerUnit{0.0f};
        glm::ivec2 viewportSize{0};
        const RenderTexture* target = nullptr;
        /// That of the pictures it is made of, against the view's own.
        float detailScale = 1.0f;
    };

    /// Whether a picture made for one view is out by less than `drift` pixels anywhere when shown in the other, where
    /// the farthest of its world positions is `reach` from the origin along an axis.
    [[nodiscard]] static bool IsNearly(const View& first, const View& second, float reach, float drift);
    [[nodiscard]] static std::optional<Rect> LargestOpaqueArea(const std::vector<Renderer*>& members);
    [[nodiscard]] std::vector<Renderer*> MembersInDrawOrder(bool forScreen) const;
    void DrawDirectly(Painter& painter, const std::vector<Renderer*>& members);
    /// Draws the members directly and makes the picture of the view from what they drew, where enough of it is
    /// covered by their largest opaque one; false, having drawn nothing, where too little is.
    bool DrawAndKeep(Painter& painter, const View& view, const std::vector<Renderer*>& members);
    /// Of the screen's pixels, those that `opaque` covers whole, within what the painter reaches.
    [[nodiscard]] static PixelBox CoveredPixels(const Painter& painter, const Rect& opaque);
    /// Makes the picture of the view that it was readied for, as a warm-up out of sight draws it.
    void PaintAhead(const Painter& painter, const View& view, const std::vector<Renderer*>& members);
    /// Where the screen's pixels, at that many of the picture's texels each, hold the world's origin, and the pixels of
    /// the view in the picture's grid.
    [[nodiscard]] static glm::dvec2 WorldOrigin(const Painter& painter, double texelsPerPixel);
    [[nodiscard]] static PixelBox Shown(const Painter& painter, const View& view, glm::i64vec2 shift);
    [[nodiscard]] std::vector<Painter::Batch> Record(const Painter& painter, const std::vector<Renderer*>& members);
    /// The pictures that the members draw with show through the picture, and so stay loaded as long as it does.
    static void NoteShown(const std::vector<Painter::Batch>& recorded);
    [[nodiscard]] static bool AreAnyOnTheirWay(const std::vector<Painter::Batch>& recorded);
    /// Whether the two would draw alike but for the versions of their textures.
    [[nodiscard]] static bool DiffersInPicturesAlone(const std::vector<Painter::Batch>& first,
                                                     const std::vector<Painter::Batch>& second);
    void Prepare(const View& view);
    /// The parts of `box` that each fall within one repeat of a picture of `size`, whose texels they are from the
    /// repeat's start on.
    [[nodiscard]] static std::vector<PeriodPart> SplitByPeriod(const PixelBox& box, glm::i64vec2 size);
    void Redraw(const PixelBox& box, const std::vector<Renderer*>& members);
    void RedrawPart(const PixelBox& box, glm::i64vec2 period, const std::vector<Renderer*>& members);
    /// Of `goal`, what the picture lacks, in no more than four boxes.
    [[nodiscard]] static std::vector<PixelBox> Missing(const PixelBox& goal, const PixelBox& held);
    [[nodiscard]] PixelBox Grown(const PixelBox& shown) const;
    [[nodiscard]] PixelBox Kept(const PixelBox& shown) const;
    [[nodiscard]] Rect WorldArea(const PixelBox& box) const;
    /// Lays the picture over the view, without blending where `opaque`, the members' largest opaque area, covers it.
    void Show(Painter& painter, glm::i64vec2 shift, const std::optional<Rect>& opaque) const;

    std::shared_ptr<Material> m_ShowMaterial;
    std::shared_ptr<RenderTexture> m_Picture;
    View m_View;
    /// That of the frame before: a view must keep its scale for a frame before a picture is made for it.
    std::optional<View> m_LastView;
    /// How many frames in a row have had the scale of the one before.
    int m_FramesAtScale = 0;
    /// Where the world's origin falls within a pixel of the picture, from its bottom left corner.
    glm::dvec2 m_Phase{0.0};
    glm::dvec2 m_LastPhase{-1.0};
    PixelBox m_Held;
    /// Of the frame before, in the picture's grid.
    PixelBox m_LastShown;
    std::vector<Painter::Batch> m_Recorded;
    glm::i64vec2 m_Margin{0};
    /// A view that never moves, as a room's behind its child, has no use for a margin: its picture is the view alone.
    bool m_KeepsMargin = true;
    double m_PixelsRedrawn = 0.0;
    double m_PixelsKept = 0.0;
    bool m_DrewDirectly = false;
};
