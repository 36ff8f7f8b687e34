/*
 * Reads from the step's XML how much one pick adds and how many different ingredients are wanted,
 * and then answers how the step goes on for a given count. m_UseExactNumberOfIngredients chooses
 * between two sets of rules: an exact number, where -1 leaves the number open, and a range from
 * minimum to maximum. The count comes from the caller, so these answers depend on nothing but the
 * loaded settings. The texts name the ingredients and leave out their quantities.
 */
#include "steps_preparation/choosing/add_dynamic_ingredients_recipe_step.h"

#include "core/extensions/step_xml.h"
#include "core/singletons/core_services.h"
#include "engine/base/enum_names.h"
#include "engine/base/xml_element.h"
#include "localization/i_localization_service.h"
#include "steps_preparation/adding/recipe_text.h"

namespace {

constexpr std::string_view NAME_SEPARATOR = ", ";

std::string IngredientName(const std::string& id) {
    const ILocalizationService* localization = CoreServices::Get<ILocalizationService>();
    // Without a localization service the name is empty, and the callers take that as it is.
    if (localization == nullptr) {
        return {};
    }
    const std::string key = RecipeText::FormatText(AddIngredientsRecipeStep::LOCALIZED_KEY_INGREDIENT_NEUTRAL,
                                                   {BakingEnums::AssetNameToEnum(id)});
    return localization->GetText(key, key);
}

} // namespace

void AddDynamicIngredientsRecipeStep::LoadStep(const XmlElement& element) {
    AddIngredientsRecipeStep::LoadStep(element);
    // An element without attributes keeps the defaults: a quantity of 1, the plain unit and no
    // fixed number.
    if (element.attributes.empty()) {
        return;
    }
    if (element.FindAttribute(ATTRIBUTE_INGREDIENT_QUANTITY) != nullptr) {
        // Read as an int and then widened, so a pick's amount is a whole number.
        int quantity = 0;
        StepXml::Read(element, ATTRIBUTE_INGREDIENT_QUANTITY, quantity);
        m_IngredientQuantity = static_cast<float>(quantity);
    }
    if (const std::string* unit = element.FindAttribute(ATTRIBUTE_INGREDIENT_TYPE)) {
        if (const auto parsed = ParseEnum<eIngredientUnit>(*unit)) {
            m_IngredientType = *parsed;
        } else {
            // A unit that cannot be parsed is logged, and the one set before stays.
            StepXml::LogBadAttribute(element, ATTRIBUTE_INGREDIENT_TYPE);
        }
    }
    // The exact number takes precedence: when it is present, the minimum and maximum are not read
    // at all.
    if (const std::string* number = element.FindAttribute(ATTRIBUTE_NB_TO_ADD_INGREDIENTS)) {
        GetUserValuesFromConfig(*number, m_NumberOfIngredientToAdd);
    } else if (element.FindAttribute(ATTRIBUTE_MIN_NB_TO_ADD_INGREDIENTS) != nullptr) {
        m_UseExactNumberOfIngredients = false;
        StepXml::Read(element, ATTRIBUTE_MIN_NB_TO_ADD_INGREDIENTS, m_MinNumberOfIngredients);
        // A minimum alone also serves as the maximum: 2 without a maximum means exactly two, while
        // 2 with a maximum of 4 means two to four.
        m_MaxNumberOfIngredients = m_MinNumberOfIngredients;
        if (const std::string* maximum = element.FindAttribute(ATTRIBUTE_MAX_NB_TO_ADD_INGREDIENTS)) {
            GetUserValuesFromConfig(*maximum, m_MaxNumberOfIngredients);
        }
    } else if (const std::string* maximum = element.FindAttribute(ATTRIBUTE_MAX_NB_TO_ADD_INGREDIENTS)) {
        m_UseExactNumberOfIngredients = false;
        GetUserValuesFromConfig(*maximum, m_MaxNumberOfIngredients);
        // A maximum alone sets the minimum too, so the next button does not appear before that
        // number is reached.
        m_MinNumberOfIngredients = m_MaxNumberOfIngredients;
    }
}

bool AddDynamicIngredientsRecipeStep::OffersMore(int count) const {
    if (m_UseExactNumberOfIngredients) {
        // With an exact number of 3, counts 0 to 2 offer more and 3 does not. An open number goes
        // on offering.
        return m_NumberOfIngredientToAdd == NO_FIXED_NUMBER || count < m_NumberOfIngredientToAdd;
    }
    // Below the minimum too: the step waits for what it still needs rather than ending short.
    return count < m_MaxNumberOfIngredients;
}

bool AddDynamicIngredientsRecipeStep::ShowsNextButton(int count) const {
    if (m_UseExactNumberOfIngredients) {
        // With an exact number the step ends by itself; a next button would end it before any pick.
        return m_NumberOfIngredientToAdd == NO_FIXED_NUMBER;
    }
    // For a range of 2 to 4 the button shows at 2, 3 and 4, while OffersMore already says no at 4.
    return m_MinNumberOfIngredients <= count && count <= m_MaxNumberOfIngredients;
}

bool AddDynamicIngredientsRecipeStep::MaxIngredientReached(int count) const {
    // With an open number this compares against -1, which a count of ingredients cannot equal, so
    // the maximum is never reached.
    return count == (m_UseExactNumberOfIngredients ? m_NumberOfIngredientToAdd : m_MaxNumberOfIngredients);
}

std::string AddDynamicIngredientsRecipeStep::GetInstruction() const {
    std::string names;
    size_t index = 0;
    for (const auto& [id, ingredient] : AddedIngredientsForInstruction()) {
        names += IngredientName(id);
        // The index is raised before the test, so the separator follows each name but the last.
        if (++index < AddedIngredientsForInstruction().size()) {
            names += NAME_SEPARATOR;
        }
    }
    // Empty text is returned as it is, so that no bold markup is put around nothing.
    return names.empty() ? names : SetTextToBold(names);
}

std::string AddDynamicIngredientsRecipeStep::GetUnitIngredientDescription(
    std::string_view neutralKey, std::string_view singularKey, std::string_view plurialKey, const std::string& id,
    float quantity, const std::string& fraction, bool displayQuantities, bool setToBold) const {
    return IngredientName(id);
}
