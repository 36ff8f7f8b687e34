#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

class Graphic;
class Painter;
class Renderer;

/// Shows the canvas elements below it only within its rectangle, and lets touches reach them only there.
class RectMask2D : public Component {
public:
    /// The world area that the masks above the object leave visible; none when no mask limits it.
    [[nodiscard]] static std::optional<Rect> ClipAreaAt(const SceneObject& object);

    [[nodiscard]] Rect WorldArea() const;

protected:
    void OnCreate() override;
};

/// Limits what lies below it to the outline of its own graphic: the pixels that the graphic covers. It may hide the
/// graphic, which then still takes touches. Touches below it are limited to its rectangle.
class Mask : public RectMask2D {
public:
    /// The graphics of the masks above the object, the outermost first.
    [[nodiscard]] static std::vector<Renderer*> OutlinesAt(const SceneObject& object);

    void Describe(Fields& fields) override;

    [[nodiscard]] bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

private:
    bool m_ShowMaskGraphic = true;
};

/// Limits a graphic's drawing to what the masks above it leave visible, for as long as it lives.
class MaskedDrawing {
public:
    MaskedDrawing(Painter& painter, const Graphic& graphic);
    MaskedDrawing(const MaskedDrawing&) = delete;
    MaskedDrawing& operator=(const MaskedDrawing&) = delete;
    ~MaskedDrawing();

    /// A mask's hidden graphic draws only its outline.
    [[nodiscard]] bool IsHidden() const { return m_IsHidden; }

private:
    Painter& m_Painter;
    bool m_IsHidden = false;
};
