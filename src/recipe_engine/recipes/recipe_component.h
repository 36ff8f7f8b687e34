/*
 * Records what a recipe file says about one object, not the object itself: RecipeManager makes
 * that from the template name when it is needed. The values are fixed at construction except for
 * the copy source and the unload index, which are filled in while the recipe loads.
 */
#pragma once

#include "recipe_engine/units/baking_enums.h"

#include <string>

/// An object that a recipe declares and keeps from one step's scene to the next.
class RecipeComponent {
public:
    RecipeComponent(std::string id, std::string templateName, BakingEnums::eComponentTypes type, bool activeOnLoad,
                    bool repositionOnLoad)
        : m_ID(std::move(id)),
          m_TemplateName(std::move(templateName)),
          m_ComponentType(type),
          m_ActiveOnLoad(activeOnLoad),
          m_RepositionOnLoad(repositionOnLoad) {}

    [[nodiscard]] const std::string& ID() const { return m_ID; }
    [[nodiscard]] const std::string& TemplateName() const { return m_TemplateName; }
    [[nodiscard]] const std::string& CopyFrom() const { return m_CopyFrom; }
    void SetCopyFrom(std::string bowlId) { m_CopyFrom = std::move(bowlId); }
    [[nodiscard]] BakingEnums::eComponentTypes ComponentType() const { return m_ComponentType; }
    [[nodiscard]] bool ActiveOnLoad() const { return m_ActiveOnLoad; }
    [[nodiscard]] bool RepositionOnLoad() const { return m_RepositionOnLoad; }
    /// The last step that names it, or -1.
    [[nodiscard]] int UnloadRecipeStepIndex() const { return m_UnloadRecipeStepIndex; }
    void SetUnloadRecipeStepIndex(int index) { m_UnloadRecipeStepIndex = index; }

private:
    std::string m_ID;
    std::string m_TemplateName;
    std::string m_CopyFrom;
    BakingEnums::eComponentTypes m_ComponentType;
    bool m_ActiveOnLoad;
    bool m_RepositionOnLoad;
    // Stays -1 when no step or action names the component. That matches no step's index, so the
    // object is kept until the whole recipe is unloaded.
    int m_UnloadRecipeStepIndex = -1;
};
