#pragma once

#include "core/singletons/singleton.h"
#include "engine/base/event.h"
#include "recipe_engine/photos/completed_recipe_data.h"

#include <optional>

class Component;
class RecipeStep;
class Routine;

/// Takes the recipe photo at the end of a frame and writes the recipe card, for the step that asks for it.
class RecipeGallerySaver : public Singleton<RecipeGallerySaver> {
public:
    using OnRecipeSavedDelegate = Callback<>;

    static constexpr const char* LOCALIZED_KEY_INGREDIENTS_TITLE = "INGREDIENTS_TITLE";
    static constexpr const char* LOCALIZED_KEY_INSTRUCTIONS_TITLE = "INSTRUCTIONS_TITLE";

    /// The callback runs once the photo and the card are done, or at once when there is no step to take them of.
    void SaveToGallery(Component& stepView, const OnRecipeSavedDelegate& callback);
    [[nodiscard]] bool CanStartGallerySavingProcess() const;
    void SaveRecipeToGallery();
    [[nodiscard]] std::string GetIngredients() const;
    [[nodiscard]] std::string GetInstructions() const;
    [[nodiscard]] const std::optional<CompletedRecipeData>& GetCompletedRecipeData() const {
        return m_CompletedRecipeData;
    }

    /// The lines of a localized section, the steps' texts put in place of "{index}", blank lines dropped.
    static std::vector<std::string> SectionLines(std::string text);

private:
    static Routine TakePictureAndSaveRecipe();
    [[nodiscard]] std::string SectionText(const std::string& key, int (RecipeStep::*sectionIndex)() const,
                                          std::string (RecipeStep::*sectionText)() const) const;

    std::optional<CompletedRecipeData> m_CompletedRecipeData;
    OnRecipeSavedDelegate m_OnRecipeSaved;
};
