#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which something is dipped into a bowl's content and comes out coated: the dessert, or the step's tool.
class DippingRecipeStep : public RecipeStep {
public:
    static constexpr const char* USE_APPLIANCE_FOR_DIPPING_ATTRIBUTE = "useApplianceForDipping";

    void LoadStep(const XmlElement& element) override;

    [[nodiscard]] bool UseApplianceForDipping() const { return m_UseApplianceForDipping; }

private:
    bool m_UseApplianceForDipping = false;
};
