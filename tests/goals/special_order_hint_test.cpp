/*
 * Shows a special order on the hint template over an empty HOME view and follows its card through
 * its whole stay. The card slides down to the anchor, pulses the requests the current step can
 * meet, and leaves after its display time or on a tap. A callback hands the card to the fixture
 * once it is hidden, which is how the tests learn that it has gone.
 */
#include "engine/assets/assets.h"
#include "flow/animation/hints/pulse_hint.h"
#include "flow/navigation/flow_manager.h"
#include "goals/special_orders/special_order.h"
#include "goals/special_orders/special_order_hint.h"
#include "goals/special_orders/special_order_manager.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/flow_steps.h"

namespace {

constexpr const char* FLOW = R"(<flow>
  <view key="HOME" name="Home"/>
</flow>)";

// Two requests against a card with three rows, so the last row has to be switched off.
constexpr const char* ORDERS = R"(<orders>
  <order name="Two" recipe="Cake" friend="Quen">
    <request type="Flavor" value="Cocoa" iconPath="Flavors"/>
    <request type="MixIn" value="Nuts" iconPath="MixIns"/>
  </order>
</orders>)";

constexpr const char* HINT_TEMPLATE = "Prefabs/GameScene/SpecialOrders/SpecialOrderHint";

/// The game's own hint over an empty screen, and the order it shows.
class SpecialOrderHintTest : public EngineTest {
protected:
    // The order file must be in place before the order manager first reads it, and the flow has
    // settled on HOME before the hint is instantiated.
    SpecialOrderHintTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("XML/Recipes/SpecialOrders.xml", ORDERS);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        FlowSteps::Settle(*this, 2);
        m_Hint = &Instantiate(*Assets::LoadTemplate(HINT_TEMPLATE));
    }

    SpecialOrderHint& Hint() const { return *m_Hint->GetComponent<SpecialOrderHint>(); }
    SceneObject& Blocker() const { return *m_Hint->FindChild("TouchBlocker"); }
    SceneObject& Anchor() const { return *m_Hint->FindChild("Anchor"); }

    static SpecialOrder& Order() { return *SpecialOrderManager::Instance().SpecialOrders().front(); }

    /// Shows the order with its second request as the one this step can meet.
    void Show() {
        SpecialOrder& order = Order();
        // Passing only the second request lets the tests tell the pulsing row from one that is
        // merely shown.
        const std::vector<SpecialOrderRequest*> requests{order.Requests()[1]};
        // The callback captures the fixture and is unowned, so the fixture has to outlive the
        // hint's use of it.
        Hint().DisplayHint(order, requests,
                           Callback<SceneObject&>::Unowned([this](SceneObject& card) { m_HiddenCard = &card; }));
    }

    // Gives null while the anchor is empty, which is the case until a hint has been displayed.
    [[nodiscard]] SceneObject* Card() const {
        const std::vector<SceneObject*> children = Anchor().Children();
        return children.empty() ? nullptr : children.front();
    }

    static bool IsPulsing(const SceneObject& row) { return row.GetComponent<PulseHint>()->IsPulsing(); }

    SceneObject* m_Hint = nullptr;
    // Null until the hint reports its card hidden, so it doubles as the sign that the card has
    // left.
    SceneObject* m_HiddenCard = nullptr;
};

TEST_F(SpecialOrderHintTest, TheCardDropsOntoItsAnchorPulsesTheStepsRequestsAndGoesBackUpAfterItsTime) {
    Show();
    SceneObject* card = Card();
    ASSERT_NE(card, nullptr) << "the card was not made from its template under the anchor";
    EXPECT_TRUE(card->Name().starts_with("SpecialOrderItem")) << card->Name();
    EXPECT_TRUE(Blocker().IsActiveSelf());
    EXPECT_TRUE(card->FindChild("Request0")->IsActiveSelf());
    EXPECT_TRUE(card->FindChild("Request1")->IsActiveSelf());
    EXPECT_FALSE(card->FindChild("Request2")->IsActiveSelf()) << "the order has two requests";

    // The extra tenth of a second carries the clock just past the slide, so the card is at rest on
    // the anchor, at local height 0.
    RunSeconds(SpecialOrderHint::SLIDE_DURATION + 0.1f);
    EXPECT_NEAR(card->GetTransform().LocalPosition().y, 0.0f, 1.0f);
    EXPECT_FALSE(IsPulsing(*card->FindChild("Request0")));
    EXPECT_TRUE(IsPulsing(*card->FindChild("Request1")));

    // Stops about 0.4 seconds before the display time is up, counted from the landing, to catch a
    // card that leaves early. The 1.5 seconds that follow cover the remainder and the slide back
    // up.
    RunSeconds(SpecialOrderHint::DISPLAY_TIME - 0.5f);
    EXPECT_EQ(m_HiddenCard, nullptr) << "the card left before its display time";
    ASSERT_TRUE(RunUntil([this] { return m_HiddenCard != nullptr; }, 1.5f));
    EXPECT_EQ(m_HiddenCard, card);
    // By the time the callback has run, everything is undone: the pulse has stopped, the card is
    // back above the screen and the blocker lets touches through.
    EXPECT_FALSE(IsPulsing(*card->FindChild("Request1")));
    EXPECT_NEAR(card->GetTransform().LocalPosition().y, SpecialOrderHint::ABOVE_SCREEN, 1.0f);
    EXPECT_FALSE(Blocker().IsActiveSelf());
}

TEST_F(SpecialOrderHintTest, ATapOnTheBlockerSendsTheCardBackAtOnce) {
    Show();
    RunSeconds(SpecialOrderHint::SLIDE_DURATION + 0.1f);
    Finger finger(*this);
    finger.Tap(At(Blocker()));
    // The limit leaves room for one slide and a little slack but not for the display time, so the
    // card must turn back on the tap itself.
    ASSERT_TRUE(RunUntil([this] { return m_HiddenCard != nullptr; }, SpecialOrderHint::SLIDE_DURATION + 0.2f));
    EXPECT_FALSE(Blocker().IsActiveSelf());
}

} // namespace
