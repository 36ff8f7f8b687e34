/*
 * Checks the data side of the adding steps without their views: a step is parsed from a short XML
 * string, amounts are recorded on it, and the instruction and ingredient texts are built from what
 * was recorded. What is to be added is filled in while loading and is kept apart from what has
 * been added. Names come out as words only after the localization initialisers have run, so the
 * tests that expect words from a step call StartLocalization first.
 */
#include "core/startup/module_initializer.h"
#include "engine/assets/assets.h"
#include "engine/base/xml_element.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/add_food_coloring_recipe_step.h"
#include "steps_preparation/adding/add_ingredients_recipe_step.h"
#include "steps_preparation/adding/recipe_text.h"
#include "support/engine_test.h"

namespace {

using BakingEnums::eIngredientUnit;
class AddingStepsTest : public EngineTest {
protected:
    static void StartLocalization() {
        for (const char* module : {"SaveManager", "Localization"}) {
            Assets::Load<ModuleInitializer>(std::string("Initialization/") + module + "Initializer")->Initialize();
        }
    }
};

// Builds a step of the given type from XML text alone, with no recipe around it, and hands its
// ownership to the caller.
template <class T>
std::unique_ptr<T> LoadStep(const std::string& xml) {
    auto step = std::make_unique<T>();
    step->LoadStep(XmlElement::Parse(xml));
    return step;
}

TEST_F(AddingStepsTest, RepeatedIngredientsAddUpUnlessEachIsOneThing) {
    // The two flour amounts merge into one entry of 1 + 1/2 = 1.5 cups, while eggs counted by UNIT
    // stay two entries. Dragonfruit is unknown and LITRE is no valid unit, so both are dropped,
    // which leaves two lists with three ingredients in all.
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
    // By name Egg would come first, so this shows that the lists keep the order of the XML.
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
    // The first call has fixed the unit as CUP. These 2 ML raise an error and stay out of the
    // instruction's amount, 0.25 + 0.5 = 0.75, but AddedItems adds up bare numbers and reaches
    // 2.75.
    step->AddIngredientsForStep("Milk", 2, eIngredientUnit::ML);
    EXPECT_TRUE(TakeError("Trying to add a different unit to an already added ingredient"));
    EXPECT_EQ(step->AddedIngredientsForInstruction().at("Milk").Quantity(), 0.75f);
    EXPECT_EQ(step->AddedItems().at("Milk"), 2.75f);
}

TEST_F(AddingStepsTest, TheCardNamesWhatWasAddedInTheOrderItWasAdded) {
    auto step = LoadStep<AddIngredientsRecipeStep>(R"(<AddIngredients setInstructionBold="TRUE"/>)");
    step->AddIngredientsForStep("Milk", 1, eIngredientUnit::CUP);
    step->AddIngredientsForStep("Egg", 1, eIngredientUnit::UNIT);
    EXPECT_EQ(step->GetInstruction(), "@, @") << "without texts the names are left out";
    // The getter gives access to the step's own table, so clearing it here empties the instruction
    // too.
    step->AddedIngredientsForInstruction().clear();
    StartLocalization();
    EXPECT_EQ(step->GetInstruction(), "");
    step->AddIngredientsForStep("Milk", 1, eIngredientUnit::CUP);
    EXPECT_EQ(step->GetInstruction(), "@milk");
    step->AddIngredientsForStep("ChocolateChips", 3, eIngredientUnit::UNIT);
    step->AddIngredientsForStep("Egg", 1, eIngredientUnit::UNIT);
    // Each word of a name gets its own mark, hence "@chocolate @chips". The order is that of
    // adding, not of the alphabet.
    EXPECT_EQ(step->GetInstruction(), "@milk, @chocolate @chips, @eggs");
    EXPECT_EQ(step->GetIngredientText(), step->GetInstruction());
    EXPECT_EQ(LoadStep<AddIngredientsRecipeStep>("<AddIngredients/>")->GetIngredientText(), "");

    const RecipeIngredientTable added{{"Egg", RecipeIngredient("Egg", "1", eIngredientUnit::UNIT)},
                                      {"Milk", RecipeIngredient("Milk", "1 1/2", eIngredientUnit::CUP)},
                                      {"Sugar", RecipeIngredient("Sugar", "1", eIngredientUnit::CUP)}};
    // The amount chooses between singular and plural, and the separator also follows the last
    // line.
    EXPECT_EQ(step->GetNonIngredient(added, true), "- 1 egg\n/\n- 1 1/2 cups of milk\n/\n- 1 cup of sugar\n/\n");
    EXPECT_EQ(step->GetNonIngredient(added, false), "- eggs\n/\n- milk\n/\n- sugar\n/\n");
    EXPECT_EQ(step->GetUnitIngredientDescription("INGREDIENT_{0}", "INGREDIENT_{0}_SINGULAR", "INGREDIENT_{0}_PLURIAL",
                                                 "Egg", 2, "2", true, true),
              "2 @eggs");
}

TEST_F(AddingStepsTest, TheColouringLinesNameTheFirstColourOrEveryColour) {
    StartLocalization();
    auto step = LoadStep<AddFoodColoringRecipeStep>(R"(<AddFoodColoring requiredDrops="3"
        foodColoringInstruction="RECIPE_CAKE_COLORING_INSTRUCTION" foodColoringIngredient="RECIPE_CAKE_COLORING_INGREDIENT"/>)");
    EXPECT_EQ(step->NumberOfRequiredDrops(), 3);
    EXPECT_EQ(step->GetInstruction(), "");
    EXPECT_EQ(step->GetIngredientText(), "");
    // The instruction takes the first colour added, although Blue precedes Red by name; the
    // ingredient line lists both.
    step->AddItem("FoodColoringRed", 2);
    step->AddItem("FoodColoringBlue", 1);
    EXPECT_EQ(step->GetInstruction(), "Colour the batter @red.");
    EXPECT_EQ(step->GetIngredientText(), "• @red, @blue food colouring");
}

TEST_F(AddingStepsTest, PlaceholdersAreFilledByNumber) {
    // A number without a value, a name in braces and a lone brace are all left as they stand.
    EXPECT_EQ(RecipeText::FormatText("{1} of {0}, {2}{x}{", {"flour", "a cup"}), "a cup of flour, {2}{x}{");
}

} // namespace
