/*
 * Checks the panel that shows a friend's wish, from the plain sliding drawer up to the party
 * version with its friend, bubble and pictured item. The first fixture builds a bare panel and
 * looks at how slides are queued. The party fixture sets the current game and friend, gets the
 * panel from the controller and gives it a request; tests then run time until the window has
 * opened and closed, and change the request to see the panel react. The controller keeps one
 * panel, so tests that loop over games unload it between passes.
 */
#include "activities_party/wardrobe/wardrobe_icon.h"
#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/math/bounds.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/renderer.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "goals/challenges/request_item_category.h"
#include "goals/requests/lumagala_party_request_panel.h"
#include "goals/requests/request_manager.h"
#include "goals/requests/request_ui_controller.h"
#include "input_ui/scene_ui/panels/side_panel.h"
#include "support/engine_test.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/wishes/wish_bubble_item_display.h"

namespace {

using eState = SidePanel::eState;
using eQueued = RequestPanel::eQueuedSidePanel;

// Seconds allowed for one slide. Slide() adds 0.1 s, so a call runs long enough to end the current
// slide but not the one queued after it.
constexpr float SLIDE = 0.4f;

class RequestPanelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Panel = &Spawn<RequestPanel>(R"(<object name="Panel"><RequestPanel m_SidePanel="Drawer"/>
            <object name="Drawer"><SidePanel m_ClosedPosition="-900,0" m_OpenedPosition="-300,0"/></object></object>)");
        m_Drawer = m_Panel->GetSidePanel();
        // Lets the new components start before a test asks for a slide.
        RunFrames();
    }

    void Slide() { RunSeconds(SLIDE + 0.1f); }

    // These references become empty when their object is destroyed, so they do not dangle.
    Ref<RequestPanel> m_Panel;
    Ref<SidePanel> m_Drawer;
    int m_Opened = 0;
    int m_Closed = 0;
};

TEST_F(RequestPanelTest, ASlideAskedForDuringAnotherWaitsForItsEnd) {
    m_Panel->SetOnPanelOpened(Callback<>::Unowned([count = &m_Opened] { ++*count; }));
    m_Panel->Show();
    EXPECT_EQ(m_Drawer->State(), eState::OPENING);
    // The opening is not turned round halfway: the close is only remembered until the drawer has
    // arrived.
    m_Panel->Close();
    EXPECT_EQ(m_Panel->QueuedSidePanel(), eQueued::CLOSE);
    // One run ends the opening, which calls the callback, and starts the queued close, which
    // empties the queue.
    Slide();
    EXPECT_EQ(m_Opened, 1);
    EXPECT_EQ(m_Drawer->State(), eState::CLOSING);
    EXPECT_EQ(m_Panel->QueuedSidePanel(), eQueued::NONE);

    m_Panel->Show();
    EXPECT_EQ(m_Panel->QueuedSidePanel(), eQueued::OPEN);
    // The first run ends the closing and starts the queued opening; the second ends that.
    Slide();
    Slide();
    EXPECT_EQ(m_Drawer->State(), eState::OPENED);
    EXPECT_EQ(m_Opened, 1) << "a callback is called once";

    // On a panel that is already open this neither queues nor starts a slide.
    m_Panel->Show();
    EXPECT_EQ(m_Panel->QueuedSidePanel(), eQueued::NONE);
    EXPECT_FALSE(m_Panel->IsAnimating());
}

TEST_F(RequestPanelTest, AQueuedSlideWaitsOutThePause) {
    m_Panel->Show();
    m_Panel->Close();
    PauseManager::Instance().Pause();
    // Two seconds would be enough for both slides, so a close that is still queued shows that the
    // pause holds it back.
    RunSeconds(2.0f);
    EXPECT_EQ(m_Panel->QueuedSidePanel(), eQueued::CLOSE);
    EXPECT_TRUE(m_Panel->IsAnimating());
    PauseManager::Instance().Resume();
    // One run for the rest of the opening, one for the close that was queued behind it.
    Slide();
    Slide();
    EXPECT_EQ(m_Drawer->State(), eState::CLOSED);
}

TEST_F(RequestPanelTest, HideImmediateClosesWithinTheFrameAndKeepsItsCallback) {
    m_Panel->SetOnPanelClosed(Callback<>::Unowned([count = &m_Closed] { ++*count; }));
    m_Panel->Show();
    Slide();
    // No time runs between this and the checks, so the state and the callback must be settled when
    // the call returns.
    m_Panel->HideImmediate();
    EXPECT_EQ(m_Drawer->State(), eState::CLOSED);
    EXPECT_EQ(m_Closed, 1);
    // Closing at once must not leave a shortened duration behind for the next slide.
    EXPECT_FLOAT_EQ(m_Drawer->CurrentTransitionDuration(), SidePanel::DEFAULT_TRANSITION_TIME);
    m_Panel->Show();
    EXPECT_EQ(m_Drawer->State(), eState::OPENING);
    m_Panel->HideImmediate();
    // The closed callback was set once and is called a second time, unlike the opened callback,
    // which is used up by its first call. This close also cuts off an opening that was still under
    // way.
    EXPECT_EQ(m_Closed, 2);
}

// Party tests open the panel through the controller as the game does, with a request for one red
// food colouring. The panel and the test share the request, so a test can change an item and then
// tell the panel.
class PartyRequestPanelTest : public EngineTest {
protected:
    RequestPtr Wish(bool isAccomplished = false) {
        auto request = std::make_shared<Request>("Pim_Cake", "Cake", "");
        // Held by a shared pointer, so the item a test later marks as accomplished is the one the
        // panel was given.
        auto item = std::make_shared<RequestItem>("Coloring", "FoodColoringRed", "SpriteAtlases/Tray/Icons/Ingredients",
                                                  false, 0, "");
        item->SetIsAccomplished(isAccomplished);
        request->AddRequestItem(item);
        return request;
    }

    /// As a step start does: the panel is made and given its request within the frame.
    LumagalaPartyRequestPanel& Open(const RequestPtr& request,
                                    WorldMap::eMiniGameId game = WorldMap::eMiniGameId::CAKE) {
        // The game and the friend are set before the panel is fetched, because they decide which
        // window opens and who is seen in it.
        MinigameManager::Instance().SetCurrentMiniGameId(game);
        MinigameManager::Instance().SetCurrentCharacterEntityId("Pim");
        auto* panel = dynamic_cast<LumagalaPartyRequestPanel*>(RequestUIController::Instance().GetRequestPanel());
        EXPECT_NE(panel, nullptr);
        panel->Initialize(request);
        panel->Show();
        return *panel;
    }

    // The path starts at the panel's own object, with child names separated by slashes. Inactive
    // objects are found too, which the checks for hidden ones rely on.
    static SceneObject* Find(const LumagalaPartyRequestPanel& panel, std::string_view path) {
        return panel.Owner().FindChild(path);
    }
};

TEST_F(PartyRequestPanelTest, TheFriendWavesTheWishInAndTheBubbleSettlesAtTheTop) {
    Ref<LumagalaPartyRequestPanel> panel = &Open(Wish());
    EXPECT_FLOAT_EQ(panel->BubbleShowLength(), LumagalaPartyRequestPanel::DEFAULT_BUBBLE_SHOW_LENGTH);
    EXPECT_TRUE(Find(*panel, "LeftEdge/DefaultPanel/Character/NullAll_child/Pim")->IsActiveInHierarchy());
    EXPECT_FALSE(Find(*panel, "LeftEdge/DefaultPanel/Character/NullAll_child/TDW")->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return panel->IsOpen(); }, 2.0f));
    EXPECT_TRUE(panel->IsRequestShown());

    // The panel counts as initialized only after the reminder, when the window has closed again.
    ASSERT_TRUE(RunUntil([&] { return panel->IsPanelInitialized(); }, 6.0f));
    EXPECT_FALSE(panel->IsOpen());
    // Finding the bubble under this anchor shows that it has left the window, so it stays on
    // screen when the window slides out.
    SceneObject* bubble = Find(*panel, "StayAnchor/Bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NEAR(bubble->GetTransform().Position().x, Find(*panel, "StayAnchor")->GetTransform().Position().x, 0.1f);
    EXPECT_FALSE(bubble->FindDescendant("Thought_Bubble1")->IsActiveSelf());
    // The pictured item must still be drawn although the drawer is closed.
    EXPECT_TRUE(panel->ActiveItemDisplay()->ItemAnchor()->Owner().GetComponent<Renderer>()->IsEnabled());
    EXPECT_EQ(panel->GetSidePanel()->State(), eState::CLOSED);
}

TEST_F(PartyRequestPanelTest, TheWishedItemInBringsTheFriendBackToBurstTheBubble) {
    const RequestPtr request = Wish();
    Ref<LumagalaPartyRequestPanel> panel = &Open(request);
    // Waits until the reminder is over, so that the window opening below can only be the answer to
    // the change of the request.
    ASSERT_TRUE(RunUntil([&] { return panel->IsPanelInitialized() && !panel->IsOpen(); }, 8.0f));

    request->RequestItems().front()->SetIsAccomplished(true);
    // Marking the item changes nothing on screen by itself; the panel looks at the request again
    // when told to.
    panel->UpdateRequestVisual();
    ASSERT_TRUE(RunUntil([&] { return panel->IsOpen(); }, 2.0f));
    auto* bubble = Find(*panel, "StayAnchor/Bubble")->GetComponent<ClipPlayer>();
    // The burst must already be playing when the window has finished opening.
    EXPECT_TRUE(bubble->IsPlaying(LumagalaPartyRequestPanel::BUBBLE_EXPLODE));
    ASSERT_TRUE(RunUntil([&] { return !panel->IsOpen(); }, 3.0f));
    EXPECT_FALSE(panel->IsRequestShown());

    // Taken out again, the wish is reminded anew.
    request->RequestItems().front()->SetIsAccomplished(false);
    panel->UpdateRequestVisual();
    ASSERT_TRUE(RunUntil([&] { return panel->IsOpen(); }, 2.0f));
    EXPECT_TRUE(panel->IsRequestShown());
}

// A step closed at any moment of its reminder, or after it, takes the wish away with it: the bubble does not stay, or
// come back later, over the steps that cannot serve the wish.
TEST_F(PartyRequestPanelTest, AStepClosedDuringItsReminderTakesTheBubbleAway) {
    // The delays reach from 0.3 s, early in the reminder, to 6 s, and each pass uses a panel of
    // its own.
    for (const float closedAfter : {0.3f, 1.2f, 2.5f, 6.0f}) {
        SCOPED_TRACE(closedAfter);
        Ref<LumagalaPartyRequestPanel> panel = &Open(Wish());
        RunSeconds(closedAfter);
        panel->Close();
        // Long enough for a late step of the reminder to bring the bubble back, if closing had not
        // stopped it.
        RunSeconds(6.0f);
        const Renderer* icon = panel->ActiveItemDisplay()->ItemAnchor()->Owner().GetComponent<Renderer>();
        EXPECT_FALSE(icon->IsEnabled());
        EXPECT_FALSE(panel->IsRequestShown());
        EXPECT_FALSE(panel->IsOpen());
        // The controller would hand out the same panel again, so it is unloaded, and the frames
        // let it be destroyed before the next pass.
        RequestUIController::Instance().UnloadRequestPanel();
        RunFrames(2);
    }
}

/// At the balloon stand the friend leaves the window once her reminder is over.
class BalloonStandRequestPanelTest : public PartyRequestPanelTest {
protected:
    void SetUp() override {
        PartyRequestPanelTest::SetUp();
        m_Request = Wish();
        m_Panel = &Open(m_Request, WorldMap::eMiniGameId::BALLOON);
        // Sits out the whole first reminder, so the tests start with the window closed. A failed
        // assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(RunUntil([&] { return m_Panel->IsPanelInitialized() && !m_Panel->IsOpen(); }, 8.0f));
        m_Friend = Find(*m_Panel, "LeftEdge/DefaultPanel/Character/NullAll_child/Pim");
        // The precondition of both tests: if she were still there, her coming back would prove
        // nothing.
        ASSERT_FALSE(m_Friend->IsActiveInHierarchy());
    }

    /// The friend in the window again, and not the host in her place.
    void ExpectTheFriendBack() {
        // A timeout here leaves only this helper; the calling test would go on after it.
        ASSERT_TRUE(RunUntil([&] { return m_Panel->IsOpen(); }, 2.0f));
        EXPECT_TRUE(m_Friend->IsActiveInHierarchy());
        EXPECT_FALSE(Find(*m_Panel, "LeftEdge/DefaultPanel/Character/NullAll_child/TDW")->IsActiveSelf());
    }

    RequestPtr m_Request;
    Ref<LumagalaPartyRequestPanel> m_Panel;
    Ref<SceneObject> m_Friend;
};

TEST_F(BalloonStandRequestPanelTest, TheFriendComesBackForTheBurst) {
    m_Request->RequestItems().front()->SetIsAccomplished(true);
    m_Panel->UpdateRequestVisual();
    ExpectTheFriendBack();
}

TEST_F(BalloonStandRequestPanelTest, TheNextBalloonsReminderBringsTheFriendBackInTheWindow) {
    // The stand asks again for each new balloon on the pump, as it does for the first.
    m_Panel->Initialize(m_Request);
    // The same panel gets the same request a second time, without being unloaded, so whatever hid
    // the friend the first time has to be undone.
    m_Panel->Show();
    ExpectTheFriendBack();
}

TEST_F(PartyRequestPanelTest, TheWindowOpensAboveTheBandThePumpOrTheFlowersAndLeavesTheScreenWhole) {
    // At 1024 x 768: the badges over the instruments reach this high, the pump and the back bed's flowers less so,
    // and the pause button this far from the left.
    constexpr float BADGES_TOP = 85.0f;
    // In units from the middle of the screen, like the edges below: half of 1024 is 512 and half
    // of 768 is 384, so this is 140 units in from the left edge.
    constexpr float PAUSE_BUTTON_RIGHT = -372.0f;
    constexpr float SCREEN_LEFT = -512.0f;
    constexpr float SCREEN_TOP = 384.0f;
    for (const WorldMap::eMiniGameId game :
         {WorldMap::eMiniGameId::MUSIC_STAGE, WorldMap::eMiniGameId::BALLOON, WorldMap::eMiniGameId::FLOWER}) {
        SCOPED_TRACE(static_cast<int>(game));
        Ref<LumagalaPartyRequestPanel> panel = &Open(Wish(), game);
        const SceneObject* window = Find(*panel, "LeftEdge/DefaultPanel");
        // Measures anew at every call, because the window has moved between the two uses.
        const auto drawn = [window] {
            std::optional<Bounds> bounds;
            for (const Renderer* renderer : window->GetComponentsInChildren<Renderer>()) {
                // The first renderer supplies the starting box. Starting from an empty one could
                // pull in a point where nothing is drawn. The comma lets the box grow first and
                // then yields the grown box.
                bounds = bounds ? (bounds->Encapsulate(renderer->WorldBounds()), *bounds) : renderer->WorldBounds();
            }
            return bounds.value_or(Bounds{});
        };

        ASSERT_TRUE(RunUntil([&] { return panel->IsOpen(); }, 2.0f));
        const Bounds open = drawn();
        EXPECT_GT(open.Min().y, BADGES_TOP);
        EXPECT_LT(open.Max().y, SCREEN_TOP);
        EXPECT_GT(open.Min().x, PAUSE_BUTTON_RIGHT);
        // Being closed is not enough, since the panel is also closed before it first opens; being
        // initialized tells the two apart.
        ASSERT_TRUE(RunUntil([&] { return panel->IsPanelInitialized() && !panel->IsOpen(); }, 8.0f));
        EXPECT_LT(drawn().Max().x, SCREEN_LEFT) << "no edge of the window peeps in once it has gone";
        RequestUIController::Instance().UnloadRequestPanel();
        RunFrames();
    }
}

TEST_F(PartyRequestPanelTest, TheTutorialSpeaksItsOwnLinesForTheWish) {
    std::vector<std::string> heard;
    // Serves only as the owner under which the handler is added and later removed.
    Referable listener;
    AudioManager::Instance();
    VOController::Instance().m_OnPlayVO.Add(&listener, [&heard](const std::string& line) { heard.push_back(line); });
    // Has to be on before the panel opens, since the first line is spoken during the reminder.
    FTUXController::SetIsActive(true);
    const RequestPtr request = Wish();
    Ref<LumagalaPartyRequestPanel> panel = &Open(request);
    ASSERT_TRUE(RunUntil([&] { return panel->IsPanelInitialized() && !panel->IsOpen(); }, 8.0f));
    request->RequestItems().front()->SetIsAccomplished(true);
    panel->UpdateRequestVisual();
    ASSERT_TRUE(RunUntil([&] { return !panel->IsRequestShown() && !panel->IsOpen(); }, 6.0f));
    // Gives lines that follow the burst time to be spoken before listening ends.
    RunSeconds(8.0f);
    // The handler writes to a local list through a reference, so it must be gone before the list
    // is.
    VOController::Instance().m_OnPlayVO.RemoveAll(&listener);

    const auto has = [&heard](std::string_view line) { return std::ranges::find(heard, line) != heard.end(); };
    EXPECT_TRUE(has("TDWLG_WorldMap_Intro05")) << fmt::format("{}", fmt::join(heard, ", "));
    EXPECT_TRUE(has("TDWLG_WorldMap_Intro06"));
    EXPECT_TRUE(has("TDWLG_WorldMap_Intro07"));
    // The tutorial lines replace the usual reminder and are not added to it.
    EXPECT_FALSE(has("TDWLG_Minigame_WishReminder"));
}

TEST_F(PartyRequestPanelTest, DressUpUsesItsOwnWindowEvenThoughThePanelStartsLater) {
    Ref<LumagalaPartyRequestPanel> panel = &Open(Wish(), WorldMap::eMiniGameId::DRESS_UP);
    // The panel chooses its window when it starts, which is after Open has returned; the checks
    // below need that to have happened.
    RunFrames(2);
    EXPECT_EQ(&panel->GetSidePanel()->Owner(), Find(*panel, "DressUpPanel"));
    EXPECT_FALSE(Find(*panel, "LeftEdge/DefaultPanel")->IsActiveSelf());
    EXPECT_FALSE(Find(*panel, "HairPanel")->IsActiveSelf());
    // Noted before the window is open, as the place the display must come back to. A local
    // position is relative to the parent, so the sliding of the window itself does not count.
    const Vector3 resting = panel->ActiveItemDisplay()->GetTransform().LocalPosition();
    ASSERT_TRUE(RunUntil([&] { return panel->IsOpen(); }, 2.0f));

    ASSERT_TRUE(RunUntil([&] { return panel->IsPanelInitialized(); }, 8.0f));
    EXPECT_EQ(Find(*panel, "StayAnchor")->ChildCount(), 0) << "the bubble stays in its window";
    EXPECT_NEAR(panel->ActiveItemDisplay()->GetTransform().LocalPosition().x, resting.x, 0.1f);
    EXPECT_NEAR(panel->ActiveItemDisplay()->GetTransform().LocalPosition().y, resting.y, 0.1f);
}

TEST_F(PartyRequestPanelTest, AWishedThingIsPicturedWholeInTheMiddleOfItsBubble) {
    // A game, the item wished for in it, and the name of a sprite that must be among those drawn
    // for it.
    struct Case {
        WorldMap::eMiniGameId game;
        RequestItem item;
        std::string sprite;
    };
    // For wardrobe items the second of the names given for the piece is expected. The hair request
    // is filed under PimHair, but its sprites are looked up under Hair.
    const std::vector<Case> cases{
        // A shoe hangs from its ankle and a daisy from the foot of its stem.
        {WorldMap::eMiniGameId::DRESS_UP,
         RequestItem("Shoes", "TillyShoes", "Prefabs/GameScene/Tray/ScrollDataItem/ShoesItem", true, 1, "Shoes"),
         WardrobeIcon::SpriteNames("Shoes", "TillyShoes")[1]},
        {WorldMap::eMiniGameId::HAIR_SALON,
         RequestItem("PimHair", "TillyHairStyle", "Prefabs/GameScene/Tray/ScrollDataItem/HairItemPim", true, 1, ""),
         WardrobeIcon::SpriteNames("Hair", "TillyHairStyle")[1]},
        {WorldMap::eMiniGameId::FLOWER, RequestItem("Flowers", "Daisy", "SpriteAtlases/Party/Flowers", false, 1, ""),
         "Daisy"},
    };
    for (const Case& wish : cases) {
        SCOPED_TRACE(wish.item.RequestValue());
        auto request = std::make_shared<Request>("Pim_Wish", "Wish", "");
        // The request shares ownership of its items, so it gets a copy and the table stays as it
        // is.
        request->AddRequestItem(std::make_shared<RequestItem>(wish.item));
        Ref<LumagalaPartyRequestPanel> panel = &Open(request, wish.game);
        const WishBubbleItemDisplay& display = *panel->ActiveItemDisplay();
        const SceneObject& anchor = display.ItemAnchor()->Owner();

        std::vector<std::string> sprites;
        std::optional<Bounds> drawn;
        // Takes inactive children as well, so that a hidden part is caught by the check below
        // instead of being skipped.
        for (const Renderer* renderer : anchor.GetComponentsInChildren<Renderer>(true)) {
            EXPECT_TRUE(renderer->Owner().IsActiveInHierarchy()) << "a part with nothing to draw would skew the fit";
            sprites.push_back(renderer->GetComponent<OrvikSprite>()->CurrentSprite());
            drawn = drawn ? (drawn->Encapsulate(renderer->WorldBounds()), *drawn) : renderer->WorldBounds();
        }
        EXPECT_NE(std::ranges::find(sprites, wish.sprite), sprites.end());
        ASSERT_TRUE(drawn);
        const Vector3 middle = display.GetTransform().Position();
        EXPECT_NEAR(drawn->center.x, middle.x, 6.0f);
        EXPECT_NEAR(drawn->center.y, middle.y, 6.0f);
        // The collider's size is local, so it is multiplied by the world scale to be comparable
        // with the world bounds of the picture.
        const Vector2 frame =
            display.GetComponent<RectCollider>()->Size() * Vector2(display.GetTransform().WorldScale());
        // The tighter direction decides: a picture of 60 x 90 in a frame of 100 x 100 gives 0.6
        // and 0.9, so 0.9 counts. Up to 1% of overhang is let through.
        EXPECT_LE(std::max(drawn->size.x / frame.x, drawn->size.y / frame.y), 1.01f);
        RequestUIController::Instance().UnloadRequestPanel();
        RunFrames();
    }
}

TEST_F(PartyRequestPanelTest, EveryThingAFriendCanWishForHasAPicture) {
    using enum WorldMap::eMiniGameId;
    // Which game serves a category. Categories that are not listed here are skipped, so a new one
    // has to be added to be tested.
    const std::map<std::string, WorldMap::eMiniGameId, std::less<>> wishedIn{
        {"Coloring", CAKE},         {"Fruit", RAINBOW_SLUSH},  {"Balloon", BALLOON},       {"Flowers", FLOWER},
        {"Piano", MUSIC_STAGE},     {"Bass", MUSIC_STAGE},     {"Drum", MUSIC_STAGE},      {"Guitar", MUSIC_STAGE},
        {"Hat", DRESS_UP},          {"Glasses", DRESS_UP},     {"Shoes", DRESS_UP},        {"DressesTDW", DRESS_UP},
        {"DressesKirsa", DRESS_UP}, {"DressesQuen", DRESS_UP}, {"DressesCitro", DRESS_UP}, {"DressesAmbro", DRESS_UP},
        {"DressesPim", DRESS_UP},   {"TDWHair", HAIR_SALON},   {"KirsaHair", HAIR_SALON},  {"QuenHair", HAIR_SALON},
        {"CitroHair", HAIR_SALON},  {"AmbroHair", HAIR_SALON}, {"PimHair", HAIR_SALON},
    };
    RequestManager::Instance().Initialize();
    // Counted so that the test cannot pass by finding hardly anything to check.
    size_t pictured = 0;
    for (const auto& [name, category] : RequestManager::Instance().ItemCategories()) {
        const auto game = wishedIn.find(name);
        if (game == wishedIn.end()) {
            continue;
        }
        // An empty category would otherwise run through the loop below without a single check.
        ASSERT_FALSE(category->Items().empty()) << name;
        for (const auto& item : category->Items()) {
            SCOPED_TRACE(name + " " + item);
            auto request = std::make_shared<Request>("Pim_Wish", "Wish", "");
            request->AddRequestItem(
                std::make_shared<RequestItem>(name, item, category->ItemPath(), category->UsesTemplates(), 1, ""));
            // No frame is run before the checks, so the picture must be in place when Open
            // returns. Items of one category reuse the same panel, and the new picture has to
            // replace the last.
            const LumagalaPartyRequestPanel& panel = Open(request, game->second);
            const SceneObject& anchor = panel.ActiveItemDisplay()->ItemAnchor()->Owner();
            const auto sprites = anchor.GetComponentsInChildren<OrvikSprite>();
            // One sprite with an atlas and a valid id is enough, since an item may be made of
            // several parts. A negative id means that the name was not found in the atlas.
            EXPECT_TRUE(std::ranges::any_of(
                sprites, [](const OrvikSprite* sprite) { return sprite->AtlasData() && sprite->SpriteId() >= 0; }));
            ++pictured;
        }
        // The next category may belong to another game with another window, so it starts with a
        // new panel.
        RequestUIController::Instance().UnloadRequestPanel();
        RunFrames();
    }
    EXPECT_GT(pictured, 100U);
}

TEST_F(PartyRequestPanelTest, TheControllerKeepsOnePanelUntilUnloaded) {
    // The request has no items here; only the lifetime of the panel matters.
    Ref<LumagalaPartyRequestPanel> panel = &Open(std::make_shared<Request>("Pim_Cake", "Cake", ""));
    RequestUIController& controller = RequestUIController::Instance();
    EXPECT_EQ(controller.GetRequestPanel(), panel.Get());
    controller.UnloadRequestPanel();
    RunFrames();
    // The reference empties once the object is destroyed, which is checked after frames have run.
    EXPECT_FALSE(panel);
    // This getter only reports what is loaded, while GetRequestPanel makes a new panel when there
    // is none. The order matters: asked the other way round, a panel would be loaded again.
    EXPECT_EQ(controller.LoadedRequestPanel(), nullptr);
    EXPECT_NE(controller.GetRequestPanel(), nullptr);
}

} // namespace
