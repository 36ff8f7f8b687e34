#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which the child chooses the appliance that later steps of its type use.
class ApplianceSelectionRecipeStep : public RecipeStep {
public:
    static constexpr const char* ADD_AS_PERSISTENT_OBJECT_ATTRIBUTE_KEY = "addAsPersistentObject";
    static constexpr const char* HIDE_APPLIANCE_AFTER_SELECTION_ATTRIBUTE_KEY = "hideApplianceAfterSelection";

    void LoadStep(const XmlElement& element) override;

    /// Otherwise the chosen appliance goes as soon as it is chosen.
    [[nodiscard]] bool AddAsPersistentObject() const { return m_AddAsPersistentObject; }
    [[nodiscard]] bool HideApplianceAfterSelection() const { return m_HideApplianceAfterSelection; }

private:
    bool m_AddAsPersistentObject = false;
    bool m_HideApplianceAfterSelection = false;
};
