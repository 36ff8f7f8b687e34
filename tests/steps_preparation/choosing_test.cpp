#include "engine/base/xml_element.h"
#include "steps_preparation/choosing/add_dynamic_ingredients_recipe_step.h"
#include "steps_preparation/choosing/choose_ingredient_recipe_step.h"
#include "support/engine_test.h"

namespace {

using BakingEnums::eIngredientUnit;
using ChoosingTest = EngineTest;

template <class T>
std::unique_ptr<T> LoadStep(const std::string& xml) {
    auto step = std::make_unique<T>();
    step->LoadStep(XmlElement::Parse(xml));
    return step;
}

TEST_F(ChoosingTest, AChoiceOffersEachKnownIngredientOnceInTheFilesOrder) {
    const auto step = LoadStep<ChooseIngredientRecipeStep>(R"(<ChooseIngredient><ingredients>
        <ingredient name="Vanilla"><quantity value="1" type="TEASPOON"/></ingredient>
        <ingredient name="Dragonfruit"><quantity value="1" type="UNIT"/></ingredient>
        <ingredient name="Cocoa"><quantity value="1/2" type="CUP"/></ingredient>
        <ingredient name="Vanilla"><quantity value="2" type="TEASPOON"/></ingredient>
      </ingredients></ChooseIngredient>)");
    EXPECT_TRUE(WasLogged("Can't load the ingredient Dragonfruit. It isn't defined."));
    const auto& offered = step->ToChooseIngredientsList();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered.begin()->first, "Vanilla");
    EXPECT_EQ(offered.at("Vanilla").Quantity(), 1.0f);
    EXPECT_EQ(offered.at("Cocoa").Quantity(), 0.5f);
    EXPECT_EQ(offered.at("Cocoa").QuantityUnit(), eIngredientUnit::CUP);
}

TEST_F(ChoosingTest, TheCountsOfAFreeChoiceFollowTheirPrecedence) {
    struct Case {
        const char* attributes;
        int number;
        int minimum;
        int maximum;
        bool isExact;
    };
    for (const Case& c : {Case{"", -1, 0, 0, true}, Case{R"(numberToAdd="1")", 1, 0, 0, true},
                          Case{R"(numberToAdd="2" minNumberOfIngredientToAdd="1" maxNumberOfIngredientToAdd="3")", 2,
                               0, 0, true},
                          Case{R"(minNumberOfIngredientToAdd="2")", -1, 2, 2, false},
                          Case{R"(maxNumberOfIngredientToAdd="3")", -1, 3, 3, false},
                          Case{R"(minNumberOfIngredientToAdd="1" maxNumberOfIngredientToAdd="3")", -1, 1, 3, false}}) {
        const auto step = LoadStep<AddDynamicIngredientsRecipeStep>(
            std::string("<AddDynamicIngredients ") + c.attributes + R"( ingredientType="UNIT"/>)");
        EXPECT_EQ(step->NumberToAdd(), c.number) << c.attributes;
        EXPECT_EQ(step->MinNumberOfIngredients(), c.minimum) << c.attributes;
        EXPECT_EQ(step->MaxNumberOfIngredients(), c.maximum) << c.attributes;
        EXPECT_EQ(step->UseExactNumberOfIngredients(), c.isExact) << c.attributes;
    }
}

TEST_F(ChoosingTest, PickingTheSameIngredientTwiceCountsOnce) {
    auto step = LoadStep<AddDynamicIngredientsRecipeStep>(R"(<AddDynamicIngredients ingredientQuantity="2"/>)");
    EXPECT_EQ(step->IngredientQuantity(), 2.0f);
    step->AddIngredientsForStep("Raisins", 2, eIngredientUnit::UNIT);
    step->AddIngredientsForStep("Raisins", 2, eIngredientUnit::UNIT);
    EXPECT_EQ(step->AddedCount(), 1);
    step->AddIngredientsForStep("Nuts", 2, eIngredientUnit::UNIT);
    EXPECT_EQ(step->AddedCount(), 2);
    EXPECT_EQ(step->GetInstruction(), RecipeStep::SetTextToBold(", ")) << "without texts only the separator is left";
}

} // namespace
