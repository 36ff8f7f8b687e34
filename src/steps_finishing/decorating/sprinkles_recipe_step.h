#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which sprinkles from the tray are scattered over the iced cake.
class SprinklesRecipeStep : public RecipeStep {
public:
    static constexpr const char* CANVAS_PARENT_KEY = "canvasParent";

    void LoadStep(const XmlElement& element) override;
    /// Empty until something has been scattered.
    [[nodiscard]] std::string GetInstruction() const override;

    /// The object of the item under which its canvases are; empty for every canvas of the scenes.
    [[nodiscard]] const std::string& CanvasParent() const { return m_CanvasParent; }

private:
    std::string m_CanvasParent;
};
