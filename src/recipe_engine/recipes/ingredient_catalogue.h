/*
 * Holds the ingredients in memory, keyed by id. Load must run before Find can give a result, and a
 * pointer from Find should not be kept past Clear, which empties the map.
 */
#pragma once

#include "recipe_engine/recipes/ingredient.h"

struct XmlElement;

/// Every ingredient that a recipe can name, by id.
class IngredientCatalogue {
public:
    static constexpr std::string_view PATH = "XML/Recipes/Ingredients";
    static constexpr std::string_view SINGLE_ITEM_ATTRIBUTE = "isSingleItem";

    void Load();
    void Clear() { m_Entries.clear(); }

    [[nodiscard]] const Ingredient* Find(const std::string& id) const;
    [[nodiscard]] const OrderedMap<std::string, Ingredient>& Entries() const { return m_Entries; }

private:
    void LoadEntry(const XmlElement& element);

    OrderedMap<std::string, Ingredient> m_Entries;
};
