#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which the dessert is decorated with stickers from the tray.
class DecoratingRecipeStep : public RecipeStep {
public:
    static constexpr const char* DECORATIVE_TYPE_TAG = "decorativeType";
    static constexpr const char* BOUNDING_OBJECT_TAG = "boundingObject";
    static constexpr const char* DEFAULT_ANCHOR_TAG = "defaultAnchor";
    static constexpr const char* MIN_REQUIRED_TAG = "minRequired";
    static constexpr const char* STICKER_START_SCALE = "stickerStartScale";
    static constexpr const char* STICKER_DRAG_SCALE = "dragScale";
    static constexpr const char* STICKER_MAX_SCALE = "maxStickerScale";
    static constexpr const char* DECORATIVE_TARGET_NAME = "DecorativeAnchor";
    /// What a scale attribute holds while the step leaves the sticker's own.
    static constexpr float NOT_SET = -1.0f;

    void LoadStep(const XmlElement& element) override;

    /// The layer of the stickers that this step puts on the dessert.
    [[nodiscard]] const std::string& DecorativeType() const { return m_DecorativeType; }
    [[nodiscard]] const std::string& BoundingObject() const { return m_BoundingObject; }
    [[nodiscard]] const std::string& DefaultAnchor() const { return m_DefaultAnchor; }
    [[nodiscard]] int MinRequiredDecorations() const { return m_MinRequiredDecorations; }
    [[nodiscard]] float StickerStartScale() const { return m_StickerStartScale; }
    [[nodiscard]] float StickerDragScale() const { return m_DragScale; }
    [[nodiscard]] float StickerMaxScale() const { return m_StickerMaxScale; }

private:
    std::string m_DecorativeType = "Default";
    std::string m_BoundingObject = DECORATIVE_TARGET_NAME;
    std::string m_DefaultAnchor;
    int m_MinRequiredDecorations = 0;
    float m_StickerStartScale = NOT_SET;
    float m_DragScale = NOT_SET;
    float m_StickerMaxScale = NOT_SET;
};
