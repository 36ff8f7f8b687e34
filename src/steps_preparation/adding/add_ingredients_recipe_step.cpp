/*
 * Loads the ingredients a step asks for, records those added and turns both into localized text.
 * Two tables are kept apart: m_ToAddIngredients is filled from XML and can hold several entries
 * per id, while m_AddedIngredientsForInstructions grows through AddIngredientsForStep and holds
 * one per id. The instruction and ingredient texts list names from the second table. The
 * descriptions take their ingredient and quantity from the caller and choose between wording for
 * counted units and for measured ones.
 */
#include "steps_preparation/adding/add_ingredients_recipe_step.h"

#include "core/extensions/step_xml.h"
#include "core/singletons/core_services.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "localization/i_localization_service.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/units/baking_utils.h"
#include "steps_preparation/adding/recipe_text.h"

using RecipeText::FormatText;

namespace {

constexpr std::string_view INGREDIENT_LINE_SEPARATOR = ", ";
// Each description becomes two lines: a dash with the text, then a line holding just a slash.
constexpr const char* INGREDIENT_DESCRIPTION_LINE = "- {0}\n/\n";

const ILocalizationService* Localization() {
    return CoreServices::Get<ILocalizationService>();
}

/// The ingredient's name, or its key when no text has been written for it.
std::string IngredientName(const ILocalizationService& localization, const std::string& id) {
    const std::string key =
        FormatText(AddIngredientsRecipeStep::LOCALIZED_KEY_INGREDIENT_NEUTRAL, {BakingEnums::AssetNameToEnum(id)});
    return localization.GetText(key, key);
}

// Falls back to the key itself, so a missing sentence template shows up as its key. The ingredient
// and unit names in the description methods are looked up with an empty fallback instead.
std::string LookUp(const ILocalizationService& localization, const std::string& key) {
    return localization.GetText(key, key);
}

std::string BoldIf(std::string text, bool setToBold) {
    return setToBold ? RecipeStep::SetTextToBold(text) : text;
}

std::string IngredientList(const RecipeIngredientTable& addedItems) {
    const ILocalizationService* localization = Localization();
    std::string list;
    size_t index = 0;
    for (const auto& [id, ingredient] : addedItems) {
        if (localization != nullptr) {
            list += IngredientName(*localization, id);
        }
        // The index is raised before the test, so no separator follows the last entry. With two
        // entries, 1 < 2 adds one after the first and 2 < 2 adds none after the second.
        if (++index < addedItems.size()) {
            list += INGREDIENT_LINE_SEPARATOR;
        }
    }
    return list;
}

} // namespace

void AddIngredientsRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, ATTRIBUTE_SET_INSTRUCTIONS_BOLD, m_SetInstructionBold);
    StepXml::Read(element, INGREDIENT_SPECIFIC_PATH_ATTRIBUTE, m_IngredientPrefabPath);
    for (const XmlElement* ingredient : StepXml::Entries(element, "ingredients", "ingredient")) {
        LoadIngredient(*ingredient);
    }
}

// A bad entry is logged and skipped, and the entries after it still load. That covers a missing
// quantity, an unknown unit and an id that the catalogue does not define.
void AddIngredientsRecipeStep::LoadIngredient(const XmlElement& element) {
    const std::string id = element.AttributeOr("name");
    const XmlElement* quantity = element.FindChild("quantity");
    if (quantity == nullptr) {
        Log::Error("The ingredient {} on line {} has no quantity", id, element.line);
        return;
    }
    const std::optional<eIngredientUnit> unit = ParseEnum<eIngredientUnit>(quantity->AttributeOr("type"));
    if (!unit) {
        StepXml::LogBadAttribute(*quantity, "type");
        return;
    }
    const IngredientCatalogue& catalogue = RecipeManager::Instance().Ingredients();
    const Ingredient* entry = catalogue.Find(id);
    // An empty catalogue rejects nothing: every id passes, with `entry` left null. Once the
    // catalogue has entries, an id must be among them.
    if (!catalogue.Entries().empty() && entry == nullptr) {
        Log::Warning("Can't load the ingredient {}. It isn't defined.", id);
        return;
    }
    RecipeIngredient amount(id, quantity->AttributeOr("value"), *unit);
    auto known = m_ToAddIngredients.find(id);
    // Repeated ingredients are merged unless they are single items: 100 and then 50 of the same
    // one become one entry of 150. Single items keep an entry for each mention, as do ids without
    // a catalogue entry, so the null test must come before IsSingleItem.
    if (known != m_ToAddIngredients.end() && entry != nullptr && !entry->IsSingleItem()) {
        known.value().front().AddQuantity(amount.Quantity());
        return;
    }
    m_ToAddIngredients[id].push_back(std::move(amount));
}

// Flattens the table into one list, id by id. An id with two entries and another with one give
// three amounts. The list holds copies, so changing it leaves the step's own table as it was.
std::vector<RecipeIngredient> AddIngredientsRecipeStep::IngredientsToAdd() const {
    std::vector<RecipeIngredient> amounts;
    for (const auto& [id, entries] : m_ToAddIngredients) {
        amounts.insert(amounts.end(), entries.begin(), entries.end());
    }
    return amounts;
}

// The base class keeps the running quantity by type; the table here adds the unit, which the base
// call is not given. The first amount creates the record and later ones are summed into it.
void AddIngredientsRecipeStep::AddIngredientsForStep(const std::string& type, float quantity, eIngredientUnit unit) {
    RecipeStep::AddItem(type, quantity);
    auto recorded = m_AddedIngredientsForInstructions.find(type);
    if (recorded == m_AddedIngredientsForInstructions.end()) {
        m_AddedIngredientsForInstructions.emplace(type, RecipeIngredient(type, quantity, unit));
        return;
    }
    // The unit of the first record stands. Amounts in different units cannot be summed, so a later
    // one in another unit is logged and left out of this table.
    if (recorded->second.QuantityUnit() != unit) {
        Log::Error("Trying to add a different unit to an already added ingredient");
        return;
    }
    recorded.value().AddQuantity(quantity);
}

// Bold depends on the flag read from XML, whereas the ingredient text below is put in bold
// regardless of it.
std::string AddIngredientsRecipeStep::GetInstruction() const {
    return BoldIf(IngredientList(m_AddedIngredientsForInstructions), m_SetInstructionBold);
}

std::string AddIngredientsRecipeStep::GetIngredientText() const {
    return GetIngredientText(m_AddedIngredientsForInstructions);
}

std::string AddIngredientsRecipeStep::GetIngredientText(const RecipeIngredientTable& addedItems) {
    return SetTextToBold(IngredientList(addedItems));
}

std::string AddIngredientsRecipeStep::GetIngredientDescription(
    std::string_view neutralKey, std::string_view singularKey, std::string_view plurialKey, const std::string& id,
    float quantity, eIngredientUnit unit, const std::string& fraction, bool displayQuantities, bool setToBold) const {
    // Counted items, such as eggs, have singular and plural names and no unit word. Anything
    // measured keeps its neutral name, and the unit word takes the singular or plural instead.
    if (unit == eIngredientUnit::UNIT) {
        return GetUnitIngredientDescription(neutralKey, singularKey, plurialKey, id, quantity, fraction,
                                            displayQuantities, setToBold);
    }
    return GetNonUnitIngredientDescription(neutralKey, singularKey, plurialKey, id, quantity, unit, fraction,
                                           displayQuantities, setToBold);
}

std::string AddIngredientsRecipeStep::GetUnitIngredientDescription(std::string_view neutralKey,
                                                                   std::string_view singularKey,
                                                                   std::string_view plurialKey, const std::string& id,
                                                                   float quantity, const std::string& fraction,
                                                                   bool displayQuantities, bool setToBold) const {
    const ILocalizationService* localization = Localization();
    if (localization == nullptr) {
        return {};
    }
    const std::string idPart = BakingEnums::AssetNameToEnum(id);
    // Without a quantity there is nothing to agree with, so the neutral name is used and the
    // singular and plural keys are ignored.
    if (!displayQuantities) {
        const std::string name = localization->GetText(FormatText(neutralKey, {idPart}), {});
        return FormatText(LookUp(*localization, LOCALIZED_KEY_RECIPE_INGREDIENT_WITHOUT_QUANTITIES),
                          {BoldIf(name, setToBold)});
    }
    // The plural starts above 1: 0.5 and 1 take the singular, 1.5 and 2 the plural. The unit words
    // of measured ingredients follow the same rule.
    const std::string_view nameKey = quantity > 1.0f ? plurialKey : singularKey;
    const std::string name = localization->GetText(FormatText(nameKey, {idPart}), {});
    // The amount is printed from the `fraction` text the caller supplies; `quantity` just picks
    // the name's form. The two have to describe the same amount.
    return FormatText(LookUp(*localization, LOCALIZED_KEY_RECIPE_INGREDIENT_BY_UNIT),
                      {fraction, BoldIf(name, setToBold)});
}

// The unnamed parameters are unused and keep the signature close to that of the counted variant.
// The printed amount is derived from `quantity` here, not from the caller's fraction text.
std::string AddIngredientsRecipeStep::GetNonUnitIngredientDescription(
    std::string_view neutralKey, std::string_view /*singularKey*/, std::string_view /*plurialKey*/,
    const std::string& id, float quantity, eIngredientUnit unit, const std::string& /*fraction*/,
    bool displayQuantities, bool setToBold) const {
    const ILocalizationService* localization = Localization();
    if (localization == nullptr) {
        return {};
    }
    const std::string name =
        BoldIf(localization->GetText(FormatText(neutralKey, {BakingEnums::AssetNameToEnum(id)}), {}), setToBold);
    if (!displayQuantities) {
        return FormatText(LookUp(*localization, LOCALIZED_KEY_RECIPE_INGREDIENT_WITHOUT_QUANTITIES), {name});
    }
    // The unit's name always comes from the unit keys, whatever keys the caller chose for the ingredient.
    const char* unitKey =
        quantity > 1.0f ? LOCALIZED_KEY_INGREDIENT_UNIT_PLURIAL : LOCALIZED_KEY_INGREDIENT_UNIT_SINGULAR;
    const std::string unitName = localization->GetText(FormatText(unitKey, {EnumName(unit)}), {});
    // The order of the values is fixed as amount, unit, name. Every translation of this sentence
    // depends on it, so reordering them here would mix up the texts.
    return FormatText(LookUp(*localization, LOCALIZED_KEY_RECIPE_GENERIC_INGREDIENT),
                      {BakingUtils::ConvertFloatToFraction(quantity), unitName, name});
}

// Joins the descriptions of a whole table, with the standard keys and no bold. An empty table
// gives empty text.
std::string AddIngredientsRecipeStep::GetNonIngredient(const RecipeIngredientTable& addedIngredients,
                                                       bool displayQuantities) const {
    std::string lines;
    for (const auto& [id, ingredient] : addedIngredients) {
        const std::string description = GetIngredientDescription(
            LOCALIZED_KEY_INGREDIENT_NEUTRAL, LOCALIZED_KEY_INGREDIENT_SINGULAR, LOCALIZED_KEY_INGREDIENT_PLURIAL, id,
            ingredient.Quantity(), ingredient.QuantityUnit(), ingredient.Fraction(), displayQuantities, false);
        lines += FormatText(INGREDIENT_DESCRIPTION_LINE, {description});
    }
    return lines;
}
