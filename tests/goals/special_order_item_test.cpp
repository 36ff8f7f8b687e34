/*
 * Checks how a special order is laid out on a card and how its request rows scale and pulse. Each
 * test spawns a card from a generated scene, hands it an order by name and reads the rows back.
 * The card splits its area into equal columns and centres one row in each. A switch in the scene
 * decides whether the recipe request takes a column of its own.
 */
#include "engine/scene/frame.h"
#include "goals/special_orders/special_order_item.h"
#include "goals/special_orders/special_order_manager.h"
#include "goals/special_orders/special_order_request_item.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace {

// The orders have three, two and one requests, which covers a full card, a card with a spare row
// and the single-column case. Only Three has a request of type Recipe, the one that the recipe
// switch affects.
constexpr const char* ORDERS = R"(<orders>
  <order name="Three" recipe="Cake" friend="Pim">
    <request type="Recipe" value="Cake" iconPath="Cakes"/>
    <request type="Flavor" value="Vanilla" iconPath="Flavors"/>
    <request type="MixIn" value="Nuts" iconPath="MixIns"/>
  </order>
  <order name="Two" recipe="Cake" friend="Quen">
    <request type="Flavor" value="Cocoa" iconPath="Flavors"/>
    <request type="Flavor" value="Caramel" iconPath="Flavors"/>
  </order>
  <order name="One" recipe="Cake" friend="Kirsa"><request type="Flavor" value="Mint" iconPath="Flavors"/></order>
</orders>)";

/// A card 600 wide with three rows; each row's icon is a 200-wide box.
std::string Card(bool showRecipeIcon) {
    std::string rows;
    for (int row = 0; row < 3; ++row) {
        rows += fmt::format(R"(<object name="Row{0}"><SpecialOrderRequestItem m_RequestIcon="Icon"/>
            <object name="Icon"><OrvikSprite m_AtlasData="SpriteAtlases/Tray/Icons/Ingredients" m_CurrentSprite="Nuts"/>
            </object></object>)",
                            row);
    }
    // The card stands at x = 100 and its area is 600 wide, so the area runs from -200 to 400. The
    // expected positions in the tests count from that left edge.
    return fmt::format(R"(<object name="Card" position="100,0,0">
        <SpecialOrderItem m_RequestContainerSize="Area" m_ShowRecipeIcon="{}"
            m_RequestContainers="Row0, Row1, Row2" m_RequestSeparators="Line0, Line1"/>
        <object name="Area"><BoxCollider size="600,150,1"/></object>
        <object name="Line0"/><object name="Line1"/>{}</object>)",
                       showRecipeIcon, rows);
}

class SpecialOrderItemTest : public EngineTest {
protected:
    SpecialOrderItemTest() { Provide("XML/Recipes/SpecialOrders.xml", ORDERS); }

    // Looks an order up by name and gives null if there is none, so the names used in the tests
    // must match ORDERS.
    static SpecialOrder* Order(std::string_view name) {
        for (SpecialOrder* order : SpecialOrderManager::Instance().SpecialOrders()) {
            if (order->OrderName() == name) {
                return order;
            }
        }
        return nullptr;
    }

    // This is the world position, so the card's own offset of 100 is part of it.
    static float X(const SpecialOrderItem& card, int row) {
        return card.RequestContainers()[row]->GetTransform().Position().x;
    }
    static bool Shown(const SpecialOrderItem& card, int row) {
        return card.RequestContainers()[row]->Owner().IsActiveSelf();
    }
};

TEST_F(SpecialOrderItemTest, WithoutTheRecipeColumnTheOtherRequestsShareTheRowArea) {
    auto& card = Spawn<SpecialOrderItem>(Card(false));
    // The recipe request is left out and the other two move up into rows 0 and 1. Each column is
    // 600 / 2 = 300 wide, with its centre 150 or 450 from the left edge, which puts the rows at
    // -50 and 250.
    card.UpdateItem(Order("Three"), false);
    EXPECT_EQ(card.ShowCount(), 2);
    EXPECT_EQ(card.RequestContainers()[0]->RequestValue(), "Vanilla");
    EXPECT_EQ(card.RequestContainers()[1]->RequestValue(), "Nuts");
    EXPECT_FALSE(Shown(card, 2));
    EXPECT_NEAR(X(card, 0), -200.0f + 150.0f, 0.01f);
    EXPECT_NEAR(X(card, 1), -200.0f + 450.0f, 0.01f);

    // One request and no recipe column still makes one column, as wide as the area.
    card.UpdateItem(Order("One"), false);
    // The count is 0 here, yet the column width still comes out as the full 600, so the width must
    // not be divided by the bare count.
    EXPECT_EQ(card.ShowCount(), 0);
    EXPECT_FLOAT_EQ(card.CalculateColumnSize(*Order("One"), ""), 600.0f);
}

TEST_F(SpecialOrderItemTest, WithTheRecipeColumnEveryRequestHasItsColumn) {
    auto& card = Spawn<SpecialOrderItem>(Card(true));
    card.UpdateItem(Order("Three"), false);
    EXPECT_EQ(card.ShowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // Three columns of 200 have their centres at -100, 100 and 300.
        EXPECT_NEAR(X(card, row), -200.0f + 100.0f + 200.0f * static_cast<float>(row), 0.01f) << row;
    }
    // The same card is filled again with a shorter order, so a row left from the previous one must
    // be hidden.
    card.UpdateItem(Order("Two"), false);
    EXPECT_EQ(card.ShowCount(), 2);
    EXPECT_FALSE(Shown(card, 2));
}

TEST_F(SpecialOrderItemTest, ABigIconShrinksEvenlyAndAPulseComesBackToItsFittedSize) {
    auto& card = Spawn<SpecialOrderItem>(Card(true));
    RunFrames();
    SpecialOrderRequestItem& row = *card.RequestContainers()[0];
    SceneObject& icon = *row.RequestIcon();
    // Only the width is tight here. Equal x and y scales show that the tighter side sets the scale
    // for both, so the icon keeps its shape.
    row.ResizeToFit(icon, Vector2(40.0f, 1000.0f));
    const Vector3 fitted = icon.GetTransform().LocalScale();
    EXPECT_LT(fitted.x, 1.0f);
    EXPECT_FLOAT_EQ(fitted.x, fitted.y);
    // A box larger than the icon brings the scale back to 1 and no further. It also undoes the
    // earlier shrink, so fitting starts from the icon's own size, not from its current scale.
    row.ResizeToFit(icon, Vector2(5000.0f, 5000.0f));
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.0f) << "never grown";

    // With a count of two, the icon is larger than its fitted size after 0.3 seconds, and by 2.7
    // seconds the pulse has ended by itself at exactly that size again.
    row.StartPulsing(2);
    RunSeconds(0.3f);
    EXPECT_GT(icon.GetTransform().LocalScale().x, 1.0f);
    RunSeconds(2.4f);
    EXPECT_FALSE(row.IsPulsing());
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(SpecialOrderItemTest, OnlyTheMatchingRowPulsesUntilStopped) {
    auto& card = Spawn<SpecialOrderItem>(Card(true));
    SpecialOrder& order = *Order("Three");
    card.UpdateItem(&order, false);
    // The row is found through the order's own request object. With the recipe column shown,
    // request 1 sits in row 1.
    card.StartPulsingRequest(*order.Requests()[1]);
    EXPECT_FALSE(card.RequestContainers()[0]->IsPulsing());
    EXPECT_TRUE(card.RequestContainers()[1]->IsPulsing());
    // Four seconds is longer than the counted pulse above takes to finish, so this one runs until
    // it is told to stop.
    RunSeconds(4.0f);
    EXPECT_TRUE(card.RequestContainers()[1]->IsPulsing());
    card.StopPulsingRequest();
    EXPECT_FALSE(card.RequestContainers()[1]->IsPulsing());
}

} // namespace
