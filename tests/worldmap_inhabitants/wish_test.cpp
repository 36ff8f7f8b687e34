/*
 * Covers a child's wish from the draw to the bubble that shows it, and the saved record that keeps
 * it together with the child's state, place and outfit. Most tests open the map, set a known wish
 * with GetSpecificWish() so that chance plays no part, and then step the clock through the
 * bubble's animations. The outfit tests write the record before the map opens, because the child
 * is dressed from it at that point.
 */
#include "cast_test.h"
#include "flow/minigames/generic_functions.h"
#include "goals/requests/request_manager.h"
#include "persistence/records/data_manager.h"
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"
#include "worldmap_inhabitants/wishes/wish_manager.h"

#include <map>

namespace {

using WorldMap::eMiniGameId;
using WorldMap::Wish::WishManager;

class WishTest : public CastTest {};

// Seven activities less the one just played leave six, so 6000 draws should give each about 1000.
// The spread of such a count is about 29, which makes the tolerance of 150 roughly five times
// that: chance hardly ever fails the test, while a clearly favoured activity does.
TEST_F(WishTest, ANewWishIsNeverTheActivityJustPlayedAndTheOthersComeUpAlike) {
    const std::vector<eMiniGameId> wishable = GameEnums::RetrieveWishableActivities();
    ASSERT_EQ(wishable.size(), 7u);
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 6000; ++draw) {
        // An empty draw is counted under a name of its own, so it would show up as a seventh entry
        // and fail the size check.
        ++counts[WishManager::Instance().GetNewWish(eMiniGameId::CAKE, wishable).value_or("none")];
    }
    EXPECT_FALSE(counts.contains("CAKE"));
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [wish, count] : counts) {
        EXPECT_NEAR(count, 1000, 150) << wish;
    }
}

TEST_F(WishTest, WithNothingElseToWishForTheLastActivityComesBack) {
    struct Case {
        std::optional<eMiniGameId> last;
        std::vector<eMiniGameId> activities;
        std::optional<std::string> wish;
    };
    // NONE is never handed out, so a list holding nothing else gives no wish, just as an empty
    // list does. In the last case dropping it leaves BALLOON alone, which makes the draw certain.
    const std::vector<Case> cases{
        {eMiniGameId::CAKE, {eMiniGameId::CAKE}, "CAKE"},
        {std::nullopt, {}, std::nullopt},
        {std::nullopt, {eMiniGameId::NONE}, std::nullopt},
        {eMiniGameId::STEP_EAT, {eMiniGameId::NONE, eMiniGameId::BALLOON}, "BALLOON"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WishManager::Instance().GetNewWish(test.last, test.activities), test.wish);
    }
}

TEST_F(WishTest, OnlyTheHeroineWishesUntilTheFirstWishIsGranted) {
    OpenMap();
    EXPECT_TRUE(Child("TDW").GetRequestName().has_value());
    EXPECT_FALSE(Child("Quen").GetWishActivityName().has_value());

    // No frame runs before the check, so this call itself must give the other children their
    // wishes. It also saves the flag; the fallback of false makes a flag that wasn't written fail
    // the test.
    WishManager::SetFirstWishSucceed(true);
    EXPECT_TRUE(Child("Quen").GetWishActivityName().has_value());
    EXPECT_TRUE(SaveManager::Instance().Load(WishManager::FIRST_WISH_SUCCEED_KEY, false));
}

// One wish goes by three spellings: the record keeps the enum's name CAKE, the activity is called
// Cake, and the request puts the child's id in front, TDW_Cake. Changing one of them breaks the
// lookup between them.
TEST_F(WishTest, ANewRecordKeepsTheWishWhereTheRequestNameFindsIt) {
    OpenMap();
    CharacterEntity& heroine = Child("TDW");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    EXPECT_EQ(heroine.GetRequestName(), "TDW_Cake");
    EXPECT_EQ(heroine.GetWishActivityName(), "Cake");
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(std::string("TDW"));
    EXPECT_EQ(record->CurrentWish(), "CAKE");
}

TEST_F(WishTest, TheBubbleShowsTheWishedBoothsIconAndHidesItAgain) {
    OpenMap();
    CharacterEntity& heroine = Child("TDW");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    heroine.ShowCurrentWish();
    // Casting to a reference throws if the bubble is of another type, so the test fails here and
    // not on a null pointer later.
    auto& bubble = dynamic_cast<CustomWishBubble&>(*heroine.GetWishBubble());
    EXPECT_TRUE(bubble.IsShown());
    EXPECT_EQ(Ref(bubble.ActivityEntity())->EntityID(), "Cake");
    RunSeconds(CharacterEntity::WISH_BUBBLE_DURATION + 0.1f);
    EXPECT_FALSE(bubble.IsShown());
}

TEST_F(WishTest, AChildTooBusyToShowItsWishTriesAgainAnIntervalLater) {
    OpenMap();
    CharacterEntity& heroine = Child("TDW");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    // Rules out a child out of view as the reason for the missing bubble, which leaves only her
    // being busy.
    ASSERT_TRUE(CharacterManager::IsCharacterVisible(heroine));
    // Held still, so that nobody wanders off over this lawn without a walk grid.
    CharacterManager::Instance().SetAllCharactersState(eDynamicEntityStateId::IDLE_DISABLED_STATE);
    auto& bubble = dynamic_cast<CustomWishBubble&>(*heroine.GetWishBubble());
    // Busy through the whole first delay (at most twice the interval): that first try is declined.
    heroine.SetIsEntityBusy(true);
    RunSeconds(2.0f * CharacterEntity::DEFAULT_WISH_BUBBLE_INTERVAL + 1.0f);
    EXPECT_FALSE(bubble.IsShown());
    heroine.SetIsEntityBusy(false);
    // The limit allows for a bubble's full duration and one more interval after the declined try,
    // with a second to spare.
    EXPECT_TRUE(RunUntil([&] { return bubble.IsShown(); },
                         CharacterEntity::WISH_BUBBLE_DURATION + CharacterEntity::DEFAULT_WISH_BUBBLE_INTERVAL + 1.0f));
}

// After the hiding the scale must be exactly 0, not merely small. Showing the bubble again then
// has to bring it back above half size, which it couldn't reach if something of the shrinking
// still held it down.
TEST_F(WishTest, ABubbleShownLongShrinksAwayAtOnceWhenHidden) {
    OpenMap();
    CharacterEntity& heroine = Child("TDW");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    heroine.ShowCurrentWish();
    auto& bubble = dynamic_cast<CustomWishBubble&>(*heroine.GetWishBubble());
    SceneObject* body = bubble.Owner().FindChild("WishBubble(Clone)/Root");
    ASSERT_NE(body, nullptr);
    RunSeconds(4.0f);
    heroine.HideCurrentWish(true);
    RunSeconds(1.0f);
    EXPECT_EQ(body->GetTransform().LocalScale().x, 0.0f);
    heroine.ShowCurrentWish();
    RunSeconds(1.0f);
    EXPECT_GT(body->GetTransform().LocalScale().x, 0.5f);
}

// Switching the map off interrupts the shrinking halfway. The bubble must not come back frozen at
// that size, and only one frame is allowed after the return, too little for the animation simply
// to play on to its end.
TEST_F(WishTest, ABubbleShrinkingAwayAsTheMapIsSwitchedOffIsGoneWhenTheMapComesBack) {
    OpenMap();
    CharacterEntity& heroine = Child("TDW");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    heroine.ShowCurrentWish();
    auto& bubble = dynamic_cast<CustomWishBubble&>(*heroine.GetWishBubble());
    RunSeconds(1.0f);
    heroine.HideCurrentWish(true);
    RunFrames(2);
    SceneObject* body = bubble.Owner().FindChild("WishBubble(Clone)/Root");
    ASSERT_NE(body, nullptr);
    // Makes sure the bubble is still shrinking here; had it already reached 0, the check at the
    // end would prove nothing.
    ASSERT_GT(body->GetTransform().LocalScale().x, 0.0f);
    SceneObject& map = heroine.Owner().Root();
    map.SetActive(false);
    RunFrames(1);
    map.SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(bubble.IsShown());
    EXPECT_EQ(body->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(WishTest, AWishGivenAgainDuringABurstLeavesTheHeartToSettle) {
    OpenMap();
    CharacterEntity& heroine = Child("TDW");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    auto& bubble = dynamic_cast<CustomWishBubble&>(*heroine.GetWishBubble());
    int settled = 0;
    bubble.OnHeartAnimationComplete.Add(Callback<CustomWishBubble&>::Unowned([&](CustomWishBubble&) { ++settled; }));
    bubble.PlayExplodingHeart({0, 0, 0});
    // Giving the wish again touches the bubble while its heart is bursting. The completion must
    // still arrive exactly once: 0 would leave a listener waiting, 2 would have it act twice.
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    RunSeconds(2);
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(bubble.IsPlayingExplosion());
}

} // namespace

namespace {

TEST_F(WishTest, AChildHeldStillWhileDancingIsSavedDancingWithItsPlace) {
    OpenMap();
    CharacterEntity& dancer = Child("Quen");
    dancer.GetDynamicEntityContext().SetCurrentLocation("DanceFloor_03");
    dancer.GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::DANCING_STATE);
    // Being held still is only a passing state. The save must look past it to the dancing it
    // interrupted, and keep the spot that goes with it, or the child would come back idle and
    // without a place.
    dancer.GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::IDLE_DISABLED_STATE);
    dancer.Save();
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(std::string("Quen"));
    EXPECT_EQ(record->LastSavedState(), "DANCING_STATE");
    EXPECT_EQ(record->LastSavedLocation(), "DanceFloor_03");
    EXPECT_EQ(dancer.LastSavedLocation(), "DanceFloor_03");
}

} // namespace

namespace {

/// The cloth of a dress of that theme on a child's front puppet.
SceneObject& DressCloth(const CharacterEntity& child, std::string_view theme) {
    SceneObject& front = *Ref(child.Owner().FindChild("Figure/Puppets/Front"));
    std::vector<SceneObject*> found;
    // The theme Queen, for example, is looked up as Dress_Queen_Cloth, below the front puppet
    // only, so that clothes on another puppet can't answer for it.
    GenericFunctions::FindChildByName(front, found, fmt::format("Dress_{}_Cloth", theme));
    EXPECT_FALSE(found.empty()) << theme;
    // front() on an empty vector is undefined, hence the choice of null when nothing was found.
    return *Ref(found.empty() ? nullptr : found.front());
}

/// A fresh saved record of the child, in that outfit.
std::shared_ptr<CharacterEntityData> SaveOutfit(const std::string& child, CharacterEntityData::Outfit outfit) {
    // To be called before OpenMap(), so that the child finds the outfit when she is loaded. A test
    // may keep the returned record and change the outfit on it later, as the salon would.
    DataManager::Instance().Initialize();
    auto record = DataManager::Instance().CreatePersistentData<CharacterEntityData>(child);
    record->SetComponentCategories(std::move(outfit));
    return record;
}

TEST_F(WishTest, ASavedOutfitDressesTheChildWhenTheMapOpens) {
    SaveOutfit("TDW", {{"Dress", "Queen"}});
    OpenMap();
    // Looks at the whole hierarchy, so the dress counts as worn only if everything above it is
    // active too. The child's own dress, which goes by her id, must give way to it.
    EXPECT_TRUE(DressCloth(Child("TDW"), "Queen").IsActiveInHierarchy());
    EXPECT_FALSE(DressCloth(Child("TDW"), "TDW").IsActiveInHierarchy());
    EXPECT_EQ(Child("TDW").ComponentCategories().at("Dress"), "Queen");
}

// The cast stays from one visit to the map to the next: dressing a child again takes everything off and puts it back
// on, which is work for nothing when her outfit is the one she wears.
TEST_F(WishTest, AChildStillWearingHerSavedOutfitIsNotDressedAgainAsTheMapOpensAgain) {
    SaveOutfit("TDW", {{"Dress", "Queen"}});
    OpenMap();
    // Hidden by hand: dressing her again would show it.
    SceneObject& queen = DressCloth(Child("TDW"), "Queen");
    queen.SetActive(false);

    // Stands for the map opening again: the record hasn't changed, so loading must leave the
    // clothes alone.
    Child("TDW").Load();
    RunFrames(1);
    // Reads the dress's own flag, the one cleared by hand above, so an inactive parent can't pass
    // for a dress left alone.
    EXPECT_FALSE(queen.IsActiveSelf()) << "she was dressed again in the outfit she wore";
    EXPECT_EQ(Child("TDW").ComponentCategories().at("Dress"), "Queen");
}

// After the salon or the dress-up, the map opened again shows what she was given there.
TEST_F(WishTest, AChildWhoseOutfitChangedIsDressedAgainAsTheMapOpensAgain) {
    const auto record = SaveOutfit("TDW", {{"Dress", "Queen"}});
    OpenMap();
    ASSERT_TRUE(DressCloth(Child("TDW"), "Queen").IsActiveInHierarchy());

    // Each pass is a real change from the one before: from Queen to an empty outfit, which means
    // the child's own dress, and then back to Queen. The old dress has to go as well as the new
    // one appear.
    for (const auto& [outfit, worn, hidden] :
         {std::tuple{CharacterEntityData::Outfit{}, "TDW", "Queen"},
          std::tuple{CharacterEntityData::Outfit{{"Dress", "Queen"}}, "Queen", "TDW"}}) {
        SCOPED_TRACE(worn);
        record->SetComponentCategories(outfit);
        Child("TDW").Load();
        RunFrames(1);
        EXPECT_TRUE(DressCloth(Child("TDW"), worn).IsActiveInHierarchy());
        EXPECT_FALSE(DressCloth(Child("TDW"), hidden).IsActiveInHierarchy());
    }
}

} // namespace
