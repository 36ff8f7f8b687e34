/*
 * Pours one bowl into another through the real controller and recipe step, and checks quantities,
 * states and the step's own records. The fixture builds the recipe and both bowls from inline XML,
 * and the tests then play the tilting mixture: they set its ratio and notify its observers, which
 * is how the controller learns that something has left the bowl. A pour counts only after the bowl
 * has been brought to the pouring place and its state is POURING. The expected numbers follow from
 * a start ratio of 0.8 and a transfer share of 0.5, so a pour is complete at ratio 0.4.
 */
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/mixtures/dynamic_mixture.h"
#include "input_ui/touch_test.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/transfer/bowl_transfer_controller.h"
#include "steps_preparation/transfer/bowl_transfer_recipe_step.h"

namespace {

using eState = BowlTransferController::eBowlTransferState;
using eEvent = BowlTransferController::eBowlObjectEvent;
using ePouringEvent = DynamicMixture::ePouringEvent;
using BakingEnums::eIngredientUnit;

/// Two bowls of one recipe step: "From", 300 units left of "To", pours into it; the mixtures are moved by hand, as
/// a tilt would.
class TransferTest : public TouchTest {
protected:
    // The order matters: the recipe file is provided before it is loaded, the ingredients join the
    // recipe before they go into a bowl, and the chip's prefab is in place before chips are added.
    // The transfer is set up last, on a bowl that is already filled.
    TransferTest() {
        Provide("XML/Recipes/Pour.xml", R"(<recipe><steps><BowlTransfer transferPercentage="0.5">
            <components><component name="From" tag="BowlFrom"/><component name="To" tag="BowlTo"/></components>
          </BowlTransfer></steps></recipe>)");
        RecipeManager::Instance().LoadRecipe("Pour");
        RecipeManager::Instance().AddIngredientToRecipe("Milk", 1, eIngredientUnit::CUP);
        RecipeManager::Instance().AddIngredientToRecipe("FoodColoringRed", 2, eIngredientUnit::DROP);
        RecipeManager::Instance().AddIngredientToRecipe("ChocolateChips", 2, eIngredientUnit::UNIT);
        RecipeManager::Instance().AddIngredientToRecipe("Flour", 1, eIngredientUnit::CUP);
        Provide("Prefabs/GameScene/SpecialIngredient/ChocolateChips.xml",
                R"(<object name="Chip"><SpecialIngredient m_TransferBowls="true"/></object>)");
        // "From" names its handle as the touchable object and "To" names none, so the drag is set
        // up on the pouring bowl.
        m_From = &SpawnBowl("From", "-300,0,0", R"(m_TouchableObject="Handle")");
        m_To = &SpawnBowl("To", "0,0,0", "");
        m_From->GetBowl()->AddIngredient("Milk", 1);
        m_From->GetBowl()->AddFoodColoring("FoodColoringRed", 2);
        m_From->GetBowl()->AddIngredient("ChocolateChips", 2);
        // The starting level for the arithmetic of the tests: with half to be transferred, pouring
        // ends at 0.8 * 0.5 = 0.4.
        Mixture(*m_From).SetMixtureRatio(0.8f);
        m_From->SetTransferPercentage(Step().TransferPercentage());
        // The pouring bowl is given the bowl to pour into; the receiving one gets null, as it has
        // no target of its own.
        m_From->InitBowlTransfer(&Anchor("FromAnchor", "-300,0,0"), m_To->GetBowl());
        m_To->InitBowlTransfer(&Anchor("ToAnchor", "0,0,0"), nullptr);
        m_From->EnableBowlTransfer(true);
    }

    // `controller` is pasted into the BowlTransferController element as attributes, so it must be
    // valid XML attribute text or empty. The object names inside matter too: the mixture finds
    // "Lip", "Ref" and "Facing" by path, and the drag looks up "Handle". One frame runs before the
    // bowl is handed out.
    BowlTransferController& SpawnBowl(const std::string& name, const std::string& position,
                                      const std::string& controller) {
        auto& bowl = Spawn<BowlTransferController>(R"(<object name=")" + name + R"(" position=")" + position + R"(">
                 <Bowl/><BowlContentController m_BowlContents="Mixture"/><BowlTransferController )" +
                                                   controller + R"(/>
                 <object name="Handle"><BoxCollider size="200,200,1"/><BakingTouchableObject/></object>
                 <object name="Mixture"><DynamicSolidMixture m_TransferAnchor="../Lip" m_RefPath="Ref/:EdgeCollider"
                     m_FacingPath="Facing/:EdgeCollider"/>
                   <object name="Ref"><EdgeCollider points="-115,200; 0,0"/></object>
                   <object name="Facing"><EdgeCollider points="115,200; 0,0"/></object></object>
                 <object name="Lip" position="-60,160,0"/></object>)");
        RunFrames();
        return bowl;
    }

    Transform& Anchor(const std::string& name, const std::string& position) {
        return Spawn(R"(<object name=")" + name + R"(" position=")" + position + R"("/>)").GetTransform();
    }

    static DynamicMixture& Mixture(const BowlTransferController& bowl) { return *bowl.MixtureController(); }
    static BowlTransferRecipeStep& Step() {
        return *dynamic_cast<BowlTransferRecipeStep*>(RecipeManager::Instance().GetCurrentRecipeStep());
    }
    // An ingredient that the bowl does not hold counts as zero, where `at` alone would throw.
    static float Quantity(const BowlTransferController& bowl, const char* ingredient) {
        const QuantityTable& content = bowl.GetBowl()->CurrentIngredientsInBowl();
        return content.contains(ingredient) ? content.at(ingredient) : 0.0f;
    }
    static float Milk(const BowlTransferController& bowl) { return Quantity(bowl, "Milk"); }
    // Counts the separate pieces of the ingredient, not its quantity in the bowl's table.
    static size_t Chips(const BowlTransferController& bowl) {
        const auto& pieces = bowl.GetBowl()->GetBowlContentController()->SpecialIngredients();
        return pieces.contains("ChocolateChips") ? pieces.at("ChocolateChips").size() : 0;
    }

    /// Drags the bowl onto the other and waits until it can be tilted.
    void BringToThePouringPlace() {
        // The finger lets go at (-60, 160), where the lip of "To" is, as that bowl stands at the
        // origin. The controller needs some frames more to reach POURING, hence the wait of up to
        // 3 seconds.
        m_Finger.Drag(At(*m_From->Owner().FindChild("Handle")), AtWorld(-60, 160), 0.3f);
        ASSERT_TRUE(RunUntil([&] { return m_From->BowlTransferState() == eState::POURING; }, 3));
    }

    // `level` is the ratio that stays in the bowl, not the amount poured. Without `tellsTheFall`
    // the mixture sinks but the controller is not notified.
    void Pour(float level, bool tellsTheFall = true) {
        Mixture(*m_From).SetMixtureRatio(level);
        if (tellsTheFall) {
            Mixture(*m_From).NotifyObservers(ePouringEvent::POURING_MIXTURE_RATIO_CHANGED);
        }
    }

    BowlTransferController* m_From = nullptr;
    BowlTransferController* m_To = nullptr;
};

TEST_F(TransferTest, HalfAPourMovesHalfOfEachIngredientAndTheColouringOnce) {
    // Listening starts before the drag, or DRAG_BEGAN would be missed.
    NotificationLog& log = Listen(*m_From);
    const float milk = Milk(*m_From);
    BringToThePouringPlace();
    EXPECT_EQ(log.Take<eEvent>(), (std::vector{eEvent::DRAG_BEGAN, eEvent::READY_TO_POUR}));

    // From 0.8 to 0.6 a share of 0.2 / 0.8 = 1/4 has left, so a quarter of the milk is expected.
    // The colouring does not follow the share: both drops arrive with the first portion.
    Pour(0.6f);
    EXPECT_NEAR(Milk(*m_To), milk / 4, 0.01f);
    EXPECT_EQ(m_To->GetBowl()->FoodColoringIngredients().at("FoodColoringRed"), 2.0f);
    // Now 0.4 / 0.8 = 1/2 has left, which is the whole transfer: the bowl starts back by itself.
    // The drops must still be 2, not 4.
    Pour(0.4f);
    EXPECT_NEAR(Milk(*m_To), milk / 2, 0.01f);
    EXPECT_NEAR(Milk(*m_From), milk / 2, 0.01f);
    EXPECT_EQ(m_To->GetBowl()->FoodColoringIngredients().at("FoodColoringRed"), 2.0f);
    // The step records what left the bowl as a negative amount.
    EXPECT_NEAR(Step().RemovedIngredientsFromBowl().at("Milk"), -milk / 2, 0.01f);
    EXPECT_TRUE(m_From->IsTransferCompleted());
    EXPECT_EQ(m_From->BowlTransferState(), eState::MOVING_BACK_TO_ANCHOR);
    ASSERT_TRUE(RunUntil([&] { return m_From->BowlTransferState() == eState::IDLE; }, 3));
    EXPECT_EQ(m_From->GetTransform().Position(), Vector3(-300, 0, 0));

    // The rest of the milk has gone elsewhere and flour has come: a second pour knows nothing of the milk.
    m_From->GetBowl()->AddIngredient("Milk", -1);
    m_From->GetBowl()->AddIngredient("Flour", 1);
    Mixture(*m_From).SetMixtureRatio(0.8f);
    // The ratio is back at 0.8 before the second transfer is set up, so that 0.4 is once more its
    // end.
    m_From->InitBowlTransfer(&Anchor("FromAgain", "-300,0,0"), m_To->GetBowl());
    BringToThePouringPlace();
    Pour(0.4f);
    // Milk stays at the first pour's half; amounts remembered from that pour would raise it.
    EXPECT_NEAR(Milk(*m_To), milk / 2, 0.01f);
    EXPECT_GT(Quantity(*m_To, "Flour"), 0.0f);
}

TEST_F(TransferTest, TheClipsSilentLastFallCountsAndLeavingMidPourLetsTheStepGo) {
    const float milk = Milk(*m_From);
    BringToThePouringPlace();
    Pour(0.6f);
    // The level reaches the end of the transfer, but no event tells of it, so the state has to
    // stay POURING.
    Pour(0.4f, false);
    EXPECT_EQ(m_From->BowlTransferState(), eState::POURING);
    // The start of pouring out makes the controller catch up with the level: the quarter not yet
    // counted moves, and the total is half.
    Mixture(*m_From).NotifyObservers(ePouringEvent::POURING_OUT_STARTED);
    EXPECT_NEAR(Milk(*m_To), milk / 2, 0.01f);
    EXPECT_EQ(m_From->BowlTransferState(), eState::MOVING_BACK_TO_ANCHOR);
    ASSERT_TRUE(RunUntil([&] { return m_From->BowlTransferState() == eState::IDLE; }, 3));

    // This time the bowl goes to the pouring place without a finger.
    m_From->MoveToTransferAnchor(true);
    ASSERT_TRUE(RunUntil([&] { return m_From->BowlTransferState() == eState::POURING; }, 3));
    EXPECT_FALSE(m_From->GetBowl()->IsReadyToExit());
    // A bowl in mid pour holds back the exit; the step change must drop the transfer, or the bowl
    // would never report itself ready.
    m_From->GetBowl()->OnStepChange();
    EXPECT_EQ(m_From->BowlTransferState(), eState::NONE);
    EXPECT_TRUE(m_From->GetBowl()->IsReadyToExit());
}

TEST_F(TransferTest, GoingBackTakesBackWhatMovedAsItMoved) {
    const float milk = Milk(*m_From);
    BringToThePouringPlace();
    // 0.3 / 0.8 = 3/8 of the mixture has left, short of the half, so the reset meets an unfinished
    // transfer. Both chips have already gone over.
    Pour(0.5f);
    EXPECT_EQ(Chips(*m_To), 2u);
    // Each bowl is undone from the step's records of it: "To" by what was added, "From" by what
    // was removed. "From" gets no list of chips, yet both must be back in it.
    m_To->ResetBowl(&Anchor("ToAgain", "0,0,0"), &Step().AddedIngredientsToBowl(), &Step().AddedFoodColoringToBowl(),
                    &Step().AddedSpecialIngredientsToBowl());
    m_From->ResetBowl(&Anchor("FromAgain", "-300,0,0"), &Step().RemovedIngredientsFromBowl(), nullptr);
    EXPECT_EQ(Milk(*m_To), 0.0f);
    EXPECT_TRUE(m_To->GetBowl()->FoodColoringIngredients().empty());
    EXPECT_EQ(Chips(*m_To), 0u);
    EXPECT_NEAR(Milk(*m_From), milk, 0.01f);
    EXPECT_EQ(Chips(*m_From), 2u);
    EXPECT_EQ(m_From->BowlTransferState(), eState::NONE);
}

} // namespace
