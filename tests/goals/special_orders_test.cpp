/*
 * Covers the rules of special orders without any view: reading the file, locking and unlocking,
 * and matching requests against a recipe. The order manager reads the provided XML, and a
 * completed order unlocks the orders it names. That state goes through the save, so it outlives a
 * restart. Requests are judged by the items added to the loaded recipe's steps.
 */
#include "goals/special_orders/special_order_manager.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step.h"
#include "support/engine_test.h"

namespace {

// Berry has one request too many and a locked value that is no truth word. Nameless has neither
// friend nor requests. Star has a friend but no requests and is still kept.
constexpr const char* ORDERS = R"(<orders>
  <order name="Berry" recipe="Cake" friend="Pim" locked="maybe">
    <unlockOrder name="Gold"/><unlockOrder name="Star"/>
    <request type="Flavor" value="Vanilla" iconPath="Flavors"/>
    <request type="MixIn" value="Chips" iconPath="MixIns"/>
    <request type="MixIn" value="Nuts" iconPath="MixIns"/>
    <request type="MixIn" value="Raisins" iconPath="MixIns"/>
  </order>
  <order name="Nameless" recipe="Cake"/>
  <order name="Gold" recipe="Cake" friend="Quen" locked="TRUE"><request type="Recipe" value="Cake" iconPath="Cakes"/></order>
  <order name="Star" recipe="Slush" friend="Kirsa" locked="true"/>
</orders>)";

class SpecialOrdersTest : public EngineTest {
protected:
    SpecialOrdersTest() { Provide("XML/Recipes/SpecialOrders.xml", ORDERS); }

    static SpecialOrder* Order(std::string_view name) {
        for (SpecialOrder* order : SpecialOrderManager::Instance().SpecialOrders()) {
            if (order->OrderName() == name) {
                return order;
            }
        }
        return nullptr;
    }

    /// A recipe "Cake" of one step of that special-order type, without a scene to open.
    static RecipeStep& LoadCake() {
        RecipeManager::Instance().LoadRecipe("Cake");
        return *RecipeManager::Instance().GetRecipe()->GetRecipeStep(0);
    }
};

TEST_F(SpecialOrdersTest, TheFileKeepsThreeRequestsAndReadsItsLockedFlagsLeniently) {
    SpecialOrder* berry = Order("Berry");
    ASSERT_NE(berry, nullptr);
    // The fourth request, Raisins, is dropped with a log entry and the first three stay. The value
    // "maybe" counts as not locked, while "TRUE" is read without regard to case.
    EXPECT_TRUE(WasLogged("Too many requests for special order Berry"));
    EXPECT_EQ(berry->Requests().size(), 3U);
    EXPECT_FALSE(berry->IsLocked());
    EXPECT_EQ(Order("Nameless"), nullptr);
    EXPECT_EQ(Order("Gold")->SortId(), 2);
    EXPECT_TRUE(Order("Gold")->IsLocked());
}

TEST_F(SpecialOrdersTest, CompletingAnOrderUnlocksTheOnesItNamesAndUndoingItLocksThemAgain) {
    Order("Berry")->SetIsCompleted(true);
    EXPECT_FALSE(Order("Gold")->IsLocked());
    EXPECT_FALSE(Order("Star")->IsLocked());
    // The default passed here is true, so a false result can only come from a stored value.
    EXPECT_FALSE(SaveManager::Instance().Load("SPECIAL_ORDER_LOCKED_Gold", true));

    Restart();
    // The order file is provided again after the restart, before the first lookup makes the
    // manager read it.
    Provide("XML/Recipes/SpecialOrders.xml", ORDERS);
    EXPECT_TRUE(Order("Berry")->IsCompleted());
    EXPECT_FALSE(Order("Gold")->IsLocked());
    // Taking the completion back locks the named orders again, even though their unlocking had
    // been saved.
    Order("Berry")->SetIsCompleted(false);
    EXPECT_TRUE(Order("Star")->IsLocked());
    EXPECT_EQ(SpecialOrderManager::Instance().SpecialOrders().front()->OrderName(), "Berry");
}

TEST_F(SpecialOrdersTest, ARequestIsMetByAnyStepOfTheRecipeAndEarlierRequestsOfOtherTypesComeFirst) {
    Provide("XML/Recipes/Cake.xml", "<recipe><steps><Empty specialOrderType='MixIn'/></steps></recipe>");
    RecipeStep& step = LoadCake();
    SpecialOrder& berry = *SpecialOrderManager::Instance().FindFirstIncompleteSpecialOrder();
    ASSERT_EQ(berry.OrderName(), "Berry");
    // Chips and Nuts match the step's type MixIn. Vanilla is a Flavor request that stands before
    // them in the order, so it still counts as an open earlier request.
    const std::vector<SpecialOrderRequest*> mixIns = berry.FindRequestsAccomplishable(&step);
    ASSERT_EQ(mixIns.size(), 2U);
    EXPECT_FALSE(berry.IsPastRequestsAccomplished(mixIns));

    // Vanilla goes into a step of type MixIn and still meets the Flavor request, because items are
    // looked for in the whole recipe and not only in a step of the matching type.
    step.AddItem("Vanilla", 1.0f);
    EXPECT_TRUE(berry.IsPastRequestsAccomplished(mixIns));
    EXPECT_FALSE(berry.IsAllRequestsAccomplished());
    step.AddItem("Chips", 1.0f);
    step.AddItem("Nuts", 1.0f);
    EXPECT_TRUE(berry.IsAllRequestsAccomplished());
    EXPECT_TRUE(berry.FindRequestsAccomplishable(&step).empty());

    // Completing Berry unlocks Gold and makes it the first incomplete order. Its single request is
    // for the recipe Cake, which the loaded recipe meets without any item.
    berry.SetIsCompleted(true);
    SpecialOrder& gold = *SpecialOrderManager::Instance().FindFirstIncompleteSpecialOrder();
    EXPECT_EQ(gold.OrderName(), "Gold");
    EXPECT_TRUE(gold.IsAllRequestsAccomplished());
    RecipeManager::EndRecipe();
}

} // namespace
