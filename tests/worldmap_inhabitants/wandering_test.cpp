#include "cast_test.h"
#include "worldmap/grid/grid_manager.h"

namespace {

/// The dance floor's six spots, as the map has them.
class WanderingTest : public CastTest {
protected:
    void SetUp() override {
        CastTest::SetUp();
        const std::pair<const char*, const char*> spots[] = {{"01", "-300,-130"}, {"02", "-110,-40"},
                                                             {"03", "110,-40"},   {"04", "300,-130"},
                                                             {"05", "190,-240"},  {"06", "-190,-240"}};
        for (const auto& [number, position] : spots) {
            Spawn(fmt::format(R"(<object tag="WorldMapLocation" position="{}">
                                   <WorldMapLocation m_LocationID="DanceFloor_{}"/></object>)",
                              position, number));
        }
    }

    static std::string HolderOf(const std::string& spot) {
        return GridManager::Instance().Locations().at(spot).m_EntityID;
    }
};

// A character the child stopped on its way to a spot holds no spot, and may stand on one. When it draws the spot it
// stands on, that spot is its place, and it lets it go when it walks on to another: else it would keep holding it,
// and once every spot was held the others could never wander to the dance floor again.
TEST_F(WanderingTest, ACharacterHoldsOnlyTheSpotItStandsOnOrWalksTo) {
    OpenMap();
    const std::vector<std::pair<const char*, const char*>> others = {{"TDW", "DanceFloor_01"},
                                                                     {"Ambro", "DanceFloor_02"},
                                                                     {"Pim", "DanceFloor_04"},
                                                                     {"Citro", "DanceFloor_05"},
                                                                     {"Kirsa", "DanceFloor_06"}};
    for (const auto& [id, spot] : others) {
        DynamicEntityContext& context = Child(id).GetDynamicEntityContext();
        context.SetCurrentLocation(spot);
        context.SetCurrentState(eDynamicEntityStateId::IDLE_DISABLED_STATE);
    }
    CharacterEntity& quen = Child("Quen");
    DynamicEntityContext& context = quen.GetDynamicEntityContext();
    context.SetCurrentLocation({});
    quen.GetTransform().SetPosition(GridManager::Instance().GetLocationPosition("DanceFloor_03"));
    context.SetCurrentState(eDynamicEntityStateId::IDLE_STATE);

    ASSERT_TRUE(RunUntil([] { return HolderOf("DanceFloor_03") == "Quen"; }, 30.0f));
    EXPECT_EQ(context.CurrentLocation(), "DanceFloor_03");

    Child("Kirsa").GetDynamicEntityContext().SetCurrentLocation({});
    ASSERT_TRUE(RunUntil([&] { return context.CurrentLocation() == "DanceFloor_06"; }, 200.0f));
    EXPECT_EQ(HolderOf("DanceFloor_03"), "");
    EXPECT_FALSE(WasLogged("could not follow path"));
}

} // namespace
