#include "engine/base/xml_element.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/add_ingredients_recipe_step.h"
#include "steps_preparation/adding/recipe_text.h"
#include "support/engine_test.h"

namespace {

using BakingEnums::eIngredientUnit;
using AddingStepsTest = EngineTest;

template <class T>
std::unique_ptr<T> LoadStep(const std::string& xml) {
    auto step = std::make_unique<T>();
    step->LoadStep(XmlElement::Parse(xml));
    return step;
}

TEST_F(AddingStepsTest, RepeatedIngredientsAddUpUnlessEachIsOneThing) {
    const auto step = LoadStep<AddIngredientsRecipeStep>(R"(<AddIngredients prefabPath="Droppable"><ingredients>
        <ingredient name="Flour"><quantity value="1" type="CUP"/></ingredient>
        <ingredient name="Egg"><quantity value="1" type="UNIT"/></ingredient>
        <ingredient name="Flour"><quantity value="1/2" type="CUP"/></ingredient>
        <ingredient name="Egg"><quantity value="1" type="UNIT"/></ingredient>
        <ingredient name="Dragonfruit"><quantity value="1" type="UNIT"/></ingredient>
        <ingredient name="Milk"><quantity value="1" type="LITRE"/></ingredient>
      </ingredients></AddIngredients>)");
    EXPECT_TRUE(TakeError("cannot have type=\"LITRE\""));
    EXPECT_TRUE(WasLogged("Can't load the ingredient Dragonfruit. It isn't defined."));
    const auto& lists = step->ToAddIngredientsList();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists.begin()->first, "Flour");
    ASSERT_EQ(lists.at("Flour").size(), 1u);
    EXPECT_EQ(lists.at("Flour").front().Quantity(), 1.5f);
    EXPECT_EQ(lists.at("Flour").front().InitialQuantity(), 1.5f);
    EXPECT_EQ(lists.at("Egg").size(), 2u);
    EXPECT_EQ(step->IngredientsToAdd().size(), 3u);
    EXPECT_EQ(step->IngredientPrefabPath(), "Droppable");
}

TEST_F(AddingStepsTest, PouredAmountsAreRecordedInTheirFirstUnit) {
    auto step = LoadStep<AddIngredientsRecipeStep>("<AddIngredients/>");
    EXPECT_TRUE(step->ToAddIngredientsList().empty());
    step->AddIngredientsForStep("Milk", 0.25f, eIngredientUnit::CUP);
    step->AddIngredientsForStep("Milk", 0.5f, eIngredientUnit::CUP);
    step->AddIngredientsForStep("Milk", 2, eIngredientUnit::ML);
    EXPECT_TRUE(TakeError("Trying to add a different unit to an already added ingredient"));
    EXPECT_EQ(step->AddedIngredientsForInstruction().at("Milk").Quantity(), 0.75f);
    EXPECT_EQ(step->AddedItems().at("Milk"), 2.75f);
}

TEST_F(AddingStepsTest, PlaceholdersAreFilledByNumber) {
    EXPECT_EQ(RecipeText::FormatText("{1} of {0}, {2}{x}{", {"flour", "a cup"}), "a cup of flour, {2}{x}{");
}

} // namespace
