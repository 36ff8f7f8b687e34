#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which surfaces of an item are painted with a tool until they are covered.
class RevealingRecipeStep : public RecipeStep {
public:
    void LoadStep(const XmlElement& element) override;

    /// Only the default of the configuration value of that name; no decision depends on it.
    [[nodiscard]] float CompletionThreshold() const { return m_CompletionThreshold; }
    /// The object of the item under which its canvases are; empty for the whole item.
    [[nodiscard]] const std::string& CanvasParent() const { return m_CanvasParent; }
    /// Otherwise one covered canvas is enough.
    [[nodiscard]] bool CompleteOnAllCanvasFilled() const { return m_CompleteOnAllCanvasFilled; }
    void SetCompleteOnAllCanvasFilled(bool isAll) { m_CompleteOnAllCanvasFilled = isAll; }

private:
    float m_CompletionThreshold = 0.0f;
    std::string m_CanvasParent;
    bool m_CompleteOnAllCanvasFilled = false;
};
