/*
 * Checks the arithmetic behind a recipe's ingredients: reading and writing quantities as
 * fractions, adjusting and averaging tints, and filling the catalogue. The utility functions are
 * called directly with tables of cases, while the catalogue is reached through the recipe manager.
 * A test that replaces the catalogue provides its document before asking the manager for an
 * ingredient.
 */
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/units/baking_utils.h"
#include "support/engine_test.h"

namespace {

using BakingEnums::eIngredientCategory;
using BakingEnums::eIngredientUnit;
using UnitsTest = EngineTest;

// Compares channel by channel with a small tolerance, since the tints are products and averages of
// floats.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(UnitsTest, QuantitiesAreReadAndWrittenAsACookDoes) {
    // A trailing word spoils the fraction: of 1 1/2 cup just the leading 1 is read.
    const std::pair<const char*, float> read[] = {{"1 1/2", 1.5f}, {"3/4", 0.75f}, {"2", 2}, {"1 1/2 cup", 1}};
    for (const auto& [text, quantity] : read) {
        EXPECT_EQ(RecipeIngredient("Milk", text, eIngredientUnit::CUP).Quantity(), quantity) << text;
    }
    // Not a rounding to the nearest: 0.29 is slightly closer to 1/4 but is written 1/3. Less than
    // 0.05 is dropped, and a part close to one carries over, so 2.95 becomes 3.
    const std::pair<float, const char*> written[] = {{0.04f, ""},  {0.05f, "1/4"},  {0.29f, "1/3"}, {0.88f, "1"},
                                                     {1.04f, "1"}, {1.5f, "1 1/2"}, {2.95f, "3"}};
    for (const auto& [quantity, text] : written) {
        EXPECT_EQ(BakingUtils::ConvertFloatToFraction(quantity), text);
    }
}

TEST_F(UnitsTest, GreyishTintsArePushedAwayFromGrey) {
    // Channels are multiplied by 0.8 or 1.2: 0.6 becomes 0.48 and 0.65 becomes 0.78. A strong
    // colour stays as it is, and so does the light 0.8, 0.8, 0.75, although its channels lie as
    // close together as those of the first.
    ExpectColor(BakingUtils::AdjustAverageTint({0.6f, 0.65f, 0.62f}), {0.48f, 0.78f, 0.744f});
    ExpectColor(BakingUtils::AdjustAverageTint({0.5f, 0.45f, 0.52f}), {0.4f, 0.36f, 0.624f});
    ExpectColor(BakingUtils::AdjustAverageTint({0.9f, 0.3f, 0.3f}), {0.9f, 0.3f, 0.3f});
    ExpectColor(BakingUtils::AdjustAverageTint({0.8f, 0.8f, 0.75f}), {0.8f, 0.8f, 0.75f});
}

TEST_F(UnitsTest, TheCatalogueWeighsAndColoursAMixture) {
    RecipeManager& manager = RecipeManager::Instance();
    manager.AddIngredientToRecipe("LemonJuice", 2, eIngredientUnit::CUP);
    manager.AddIngredientToRecipe("LimeJuice", 2, eIngredientUnit::CUP);
    manager.AddIngredientToRecipe("Egg", 2, eIngredientUnit::UNIT);
    manager.AddIngredientToRecipe("Flour", 1, eIngredientUnit::CUP);
    EXPECT_EQ(manager.GetRecipeCategoryMaxQuantity(eIngredientCategory::LIQUID), 1100.0f);

    const Color lemon = manager.Ingredients().Find("LemonJuice")->Tint();
    const Color lime = manager.Ingredients().Find("LimeJuice")->Tint();
    // The nine parts of Unknown have no tint and must not count in the divisor either, or the
    // average would not be half of lemon plus lime.
    const QuantityTable bowl{{"LemonJuice", 1}, {"Unknown", 9}, {"LimeJuice", 1}};
    ExpectColor(BakingUtils::GetAverageTint(bowl), (lemon + lime) / 2);
    // The second table sets LimeJuice to 0, which takes it out of the mixture.
    ExpectColor(BakingUtils::GetAverageTint(bowl, {{"LimeJuice", 0}}), lemon);
}

TEST_F(UnitsTest, FaultyCatalogueEntriesAreReportedAndTheFirstOfANameStays) {
    Provide("XML/Recipes/Ingredients.xml", R"(<all>
      <ingredient name="Jam"><attributes name="Category" value="liquid"/><attributes name="Color" value="255,0,0"/></ingredient>
      <ingredient name="Jam" isSingleItem="true"/></all>)");
    const Ingredient& jam = *RecipeManager::Instance().Ingredients().Find("Jam");
    EXPECT_TRUE(TakeError("the provided category liquid of ingredient Jam"));
    EXPECT_TRUE(TakeError("another ingredient has the same ID"));
    // The refused category falls back to OTHER, and the red given beside it does not arrive
    // either. The second Jam is dropped whole, so its isSingleItem does not reach the first.
    EXPECT_EQ(jam.IngredientCategory(), eIngredientCategory::OTHER);
    EXPECT_EQ(jam.Tint(), Color::WHITE);
    EXPECT_FALSE(jam.IsSingleItem());
}

} // namespace
