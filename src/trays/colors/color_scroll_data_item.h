#pragma once

#include "trays/colors/brush_type.h"
#include "trays/draggable/draggable_scroll_data_item.h"

#include "engine/math/color.h"

class Renderer;
class Texture;

/// A tray item that stands for a colour: it tints the renderers of its picture whose objects are named "...Grayscale",
/// with light and dark shades of its own or fixed ones.
class ColorScrollDataItem : public DraggableScrollDataItem {
public:
    static constexpr const char* GRAYSCALE_STRING = "Grayscale";
    static constexpr float AUTOMATIC_SHADING_VALUE = 0.3f;

    void Describe(Fields& fields) override;

    [[nodiscard]] const Color& GetColor() const { return m_BaseColor; }
    /// Rebuilds the list of renderers to tint from the displayed object.
    virtual void Init();
    /// Without `affectAlpha` each material keeps its own alpha; the item's colour is always `color` as given.
    virtual void SetColor(const Color& color, bool affectAlpha = true);
    virtual void FindAllColorableObjects(SceneObject& parent);

    std::vector<Ref<Renderer>> m_ColorableObjects;
    bool m_AutomaticShading = true;
    Color m_HighlightColor = Color::WHITE;
    Color m_BaseColor = Color::WHITE;
    Color m_OutlineColor = Color::BLACK;
    float m_AutomaticShadingValue = AUTOMATIC_SHADING_VALUE;

protected:
    void OnDestroy() override;
};

/// A pastille of the colouring activity: its colour with the brush stamp that the canvas takes from it.
class ColoringStepScrollDataItem : public ColorScrollDataItem {
public:
    static constexpr float DEFAULT_BRUSHSCALE = 1.0f;

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::shared_ptr<Texture>& BrushTexture() const { return m_BrushTexture; }
    [[nodiscard]] float BrushScale() const { return m_BrushScale; }
    [[nodiscard]] eBrushType BrushType() const { return m_BrushType; }

protected:
    void OnStart() override;

    std::shared_ptr<Texture> m_BrushTexture;
    eBrushType m_BrushType = eBrushType::LINE;
    float m_BrushScale = DEFAULT_BRUSHSCALE;
};

/// A swatch of the colour wheel.
class WheelDataItem : public ColorScrollDataItem {
public:
    void Describe(Fields& fields) override;
    void HighlightItem(bool enable) override;

    Ref<SceneObject> m_Highlight;

protected:
    void OnStart() override;
};
