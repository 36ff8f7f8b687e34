#pragma once

#include "steps_preparation/appliances/appliance_recipe_steps.h"

/// The blend step run on a jug of ice cubes, which the blender crushes into ice water.
class FoodProcessingRecipeStep : public BlendRecipeStep {
public:
    static constexpr const char* AUTO_FILL_ATTRIBUTE_KEY = "autoFill";

    void LoadStep(const XmlElement& element) override;

    /// Whether a successful blend also fills the jug with ice water.
    [[nodiscard]] bool AutoFill() const { return m_AutoFill; }

private:
    bool m_AutoFill = false;
};
