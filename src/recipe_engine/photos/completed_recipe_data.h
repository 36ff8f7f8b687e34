/*
 * Holds a recipe card as plain strings, filled by the long constructor or from a file, and read
 * through accessors.
 */
#pragma once

#include <optional>
#include <string>

/// The card of a finished recipe: its title, ingredients and numbered instructions, and the friend it was made for,
/// when it was a special order.
class CompletedRecipeData {
public:
    CompletedRecipeData() = default;
    // The parameters put a title before its text, while the members are declared the other way
    // round. They are nearly all strings, so the compiler won't notice two that are swapped.
    CompletedRecipeData(std::string recipeTitle, std::string ingredientsTitle, std::string ingredients,
                        std::string instructionsTitle, std::string instructions,
                        std::optional<std::string> specialOrderFriend, std::string key);
    // When the file is missing or empty this leaves the same card as the default constructor.
    explicit CompletedRecipeData(const std::string& path) { Load(path); }

    /// Replaces the file whole.
    void Save(const std::string& path) const;
    // Fields whose elements are absent keep their values, so loading into a used card can mix the
    // two.
    void Load(const std::string& path);

    [[nodiscard]] const std::string& RecipeTitle() const { return m_RecipeTitle; }
    [[nodiscard]] const std::string& Ingredients() const { return m_Ingredients; }
    [[nodiscard]] const std::string& IngredientsTitle() const { return m_IngredientsTitle; }
    [[nodiscard]] const std::string& Instructions() const { return m_Instructions; }
    [[nodiscard]] const std::string& InstructionsTitle() const { return m_InstructionsTitle; }
    // Empty for an ordinary recipe; IsSpecialOrder tells that apart from an order whose friend has
    // no name.
    [[nodiscard]] const std::string& SpecialOrderFriend() const { return m_Friend; }
    [[nodiscard]] bool IsSpecialOrder() const { return m_IsSpecialOrder; }
    [[nodiscard]] const std::string& Key() const { return m_Key; }
    [[nodiscard]] const std::string& RecipeLang() const { return m_RecipeLang; }
    void SetRecipeLang(std::string language) { m_RecipeLang = std::move(language); }

private:
    std::string m_RecipeTitle;
    std::string m_Ingredients;
    std::string m_IngredientsTitle;
    std::string m_Instructions;
    std::string m_InstructionsTitle;
    std::string m_Friend;
    bool m_IsSpecialOrder = false;
    std::string m_Key;
    std::string m_RecipeLang = "EN";
};
