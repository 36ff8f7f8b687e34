#pragma once

#include "steps_finishing/drawing/touchable_canvas.h"
#include "trays/colors/brush_type.h"

class ColoringStepScrollDataItem;
class Renderer;

/// A canvas painted with the brush of the chosen pastille. It remembers where the finger was in the interface's
/// world, so that the coloring tool can follow it, even when it refuses the touch.
class ColoringCanvas : public OrvikStudios::Drawing::TouchableCanvas {
public:
    using eBrushType = ::eBrushType;

    [[nodiscard]] eBrushType BrushType() const { return m_BrushType; }
    void SetBrushType(eBrushType brushType);
    [[nodiscard]] Vector3 TouchPosition() const { return m_TouchPosition; }

    virtual void OnPastilleChanged(const ColoringStepScrollDataItem& pastille);
    void UpdateBrushType();

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override;

    void Describe(Fields& fields) override;

protected:
    void RecordTouchPosition(const TouchEvent& evt);

    eBrushType m_BrushType = eBrushType::LINE;
    Vector3 m_TouchPosition;
};

/// A coloring canvas whose picture shows only through the overlay, which takes it as its mask.
class ColoringOverlayCanvas : public ColoringCanvas {
public:
    static constexpr std::string_view MASK_TEXTURE_PROPERTY_NAME = "_MaskTex";

    [[nodiscard]] Renderer* OverlayRenderer() const { return m_OverlayRenderer; }
    /// Gives the overlay the canvas's picture as its mask.
    void UpdateOverlayMask();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

    Ref<Renderer> m_OverlayRenderer;
};
