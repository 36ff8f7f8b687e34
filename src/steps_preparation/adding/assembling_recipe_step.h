#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// The dessert's parts of one assembling type are put together.
class AssemblingRecipeStep : public RecipeStep {
public:
    void LoadStep(const XmlElement& element) override;

    /// Empty text matches the parts that name no type.
    [[nodiscard]] const std::string& AssemblingType() const { return m_AssemblingType; }

private:
    std::string m_AssemblingType;
};
