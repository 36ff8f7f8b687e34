/*
 * Tests moving the focus between buttons with keys instead of touch. It starts with the plain
 * search for the nearest control in a direction, goes on to the links a navigation group makes
 * from it, and then to what follows the focus: a glow behind the chosen control and a list that
 * scrolls to it. The event system holds the current choice, so tests either press arrow keys or
 * set the selection directly and then run frames. Positions in the markup decide each expected
 * neighbour.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/elements/oui_elements.h"
#include "input_ui/canvas/navigation/navigation_group.h"
#include "input_ui/canvas/navigation/oui_auto_scroller.h"
#include "input_ui/canvas/navigation/selectable_extensions.h"
#include "input_ui/canvas/navigation/selection_glow.h"
#include "input_ui/canvas/oui_event_system.h"
#include "input_ui/touch_test.h"

namespace {

using namespace OrvikStudios::OrvikUI;
using SelectableExtensions::eDirection;

// SpawnButtons names "A" as the event system's first choice, so the given buttons need to include
// an "A".
class CanvasNavigationTest : public TouchTest {
protected:
    /// Buttons of 100 by 100 at the given places, in that order, under a navigation group.
    SceneObject& SpawnButtons(const std::vector<std::pair<std::string, std::string>>& buttons,
                              const std::string& more = "") {
        // The buttons become siblings in the order of the list, which decides between equally near
        // ones. Each position is given as "x,y" and the depth is added here. The extra markup
        // comes after the buttons, inside the same group.
        std::string content;
        for (const auto& [name, position] : buttons) {
            content += R"(<object name=")" + name + R"(" position=")" + position +
                       R"(,0"><RectTransform size="100,100"/><UIImage/><OUIButton targetGraphic="."/></object>)";
        }
        SceneObject& screen = Spawn(R"(<object name="Screen" layer="GUI">
            <object name="EventSystem"><OUIEventSystem m_Canvas="../Canvas" firstSelected="../Canvas/Group/A"/></object>
            <object name="Canvas"><UICanvas/><OUICanvas/><RectTransform size="1024,768"/>
              <object name="Group"><RectTransform size="1024,768"/><NavigationGroup/>)" +
                                    content + more + "</object></object></object>");
        RunFrames();
        return *screen.FindChild("Canvas/Group");
    }

    static Selectable* At(SceneObject& group, std::string_view name) {
        return group.FindChild(name)->GetComponent<Selectable>();
    }

    // Frames run both while the key is held and after it is let go, so each call counts as a press
    // of its own, even for the same key twice in a row.
    void Press(eKey key) {
        InputFeed::PressKey(key);
        RunFrames();
        InputFeed::ReleaseKey(key);
        RunFrames();
    }
};

TEST_F(CanvasNavigationTest, TheNearestControlAheadWithinTheWedgeIsTheLink) {
    SceneObject& group = SpawnButtons({{"A", "0,0"},
                                       {"Behind", "0,-300"},
                                       {"Level", "300,0"},
                                       {"Above", "30,200"},
                                       {"Tie", "-30,200"},
                                       {"FarAbove", "0,500"},
                                       {"Wide", "400,210"}});
    // "Above" and "Tie" mirror each other at x 30 and -30, both about 202 units from A. "FarAbove"
    // lies straight up but is farther away, so it must lose.
    const std::vector<Selectable*> all = group.GetComponentsInChildren<Selectable>();
    Selectable& a = *At(group, "A");
    // Straight behind is never up; level with the centre beyond the side edge is not up either.
    EXPECT_EQ(SelectableExtensions::FindSelectableOnUp(a, all), At(group, "Above"));
    EXPECT_EQ(SelectableExtensions::FindSelectableOnDown(a, all), At(group, "Behind"));
    EXPECT_EQ(SelectableExtensions::FindSelectableOnRight(a, all), At(group, "Level"));
    // "Tie" is the only one with a centre left of A, but by just 30, which is within A's half
    // width of 50. It therefore doesn't count as being to the left.
    EXPECT_EQ(SelectableExtensions::FindSelectableOnLeft(a, all), nullptr);
    // A number that is no valid direction finds nothing.
    EXPECT_EQ(SelectableExtensions::FindNearestSelectable(a, all, static_cast<eDirection>(7)), nullptr);
    // Turning clockwise from up to right is positive. Exactly opposite vectors give -180, not 180.
    EXPECT_FLOAT_EQ(SelectableExtensions::GetSignedAngle({0, 1, 0}, {1, 0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(SelectableExtensions::GetSignedAngle({0, 1, 0}, {0, -1, 0}), -180.0f);

    // Of two at the same distance the earlier in the tree wins; one that is not navigable is never chosen.
    At(group, "Above")->SetNavigation({Navigation::eMode::None});
    EXPECT_EQ(SelectableExtensions::FindSelectableOnUp(a, all), At(group, "Tie"));
}

TEST_F(CanvasNavigationTest, TheArrowKeysFollowTheGroupsLinksAndConfirmPressesTheFocus) {
    SceneObject& group = SpawnButtons({{"A", "-150,0"}, {"B", "150,0"}, {"C", "150,-200"}, {"Off", "-150,-200"}});
    At(group, "Off")->SetNavigation({Navigation::eMode::None});
    // The links are made again after the mode has changed, so that "Off" is no longer a candidate.
    // The group must also leave that button's own mode as it is.
    group.GetComponent<NavigationGroup>()->UpdateNavigationLinks();
    EXPECT_EQ(At(group, "Off")->GetNavigation().mode, Navigation::eMode::None);
    // Only "Off" lies straight below A. C is 300 to the side and 200 down, too far aside to stand
    // in for it.
    EXPECT_EQ(At(group, "A")->GetNavigation().selectOnDown.Get(), nullptr);

    int pressed = 0;
    static_cast<Button*>(At(group, "C"))->onClick.emplace_back(group.GetComponent<NavigationGroup>(), [&pressed] {
        ++pressed;
    });
    // With nothing chosen yet, the first arrow key only picks the first choice, A. The second
    // press is the one that moves to B.
    Press(eKey::Right);
    EXPECT_EQ(EventSystem::Current()->SelectedObject(), &At(group, "A")->Owner());
    Press(eKey::Right);
    Press(eKey::Down);
    EXPECT_EQ(EventSystem::Current()->SelectedObject(), &At(group, "C")->Owner());
    // C has nothing below it, so the focus stays where it is instead of being lost or wrapping
    // round.
    Press(eKey::Down);
    EXPECT_EQ(EventSystem::Current()->SelectedObject(), &At(group, "C")->Owner());
    Press(eKey::Submit);
    EXPECT_EQ(pressed, 1);
}

TEST_F(CanvasNavigationTest, TheGlowStandsBehindTheChosenControlWhileItsScreenHasTheKeys) {
    const std::string glow = R"(<object name="Glow"><RectTransform size="10,10"/><UIImage raycastTarget="false"/>
        <SelectionGlow m_Spread="1.5" m_MostGrowth="30" m_Depth="0.04"/></object>)";
    SceneObject& group = SpawnButtons({{"A", "-150,0"}, {"B", "150,40"}}, glow);
    SceneObject& glowObject = *group.FindChild("Glow");
    const auto& selectionGlow = *glowObject.GetComponent<SelectionGlow>();
    const auto* image = glowObject.GetComponent<UIImage>();
    // Nothing is chosen before the first arrow key, and a touch chooses nothing.
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_EQ(selectionGlow.Target(), nullptr);

    // The first press chooses A and the second moves on to B, whose position the glow must then
    // take.
    Press(eKey::Right);
    Press(eKey::Right);
    ASSERT_EQ(EventSystem::Current()->SelectedObject(), &At(group, "B")->Owner());
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(selectionGlow.Target(), At(group, "B")->GetComponent<RectTransform>());
    const Vector3 at = glowObject.GetTransform().Position();
    EXPECT_NEAR(at.x, 150.0f, 0.01f);
    EXPECT_NEAR(at.y, 40.0f, 0.01f);
    // A larger z is farther back, so the glow is drawn behind the button it marks.
    EXPECT_GT(at.z, At(group, "B")->GetTransform().Position().z);
    // Half as large again, but never by more than its most growth.
    EXPECT_NEAR(glowObject.GetComponent<RectTransform>()->Size().x, 130.0f, 0.01f);

    // A control that can no longer be pressed loses the choice and its glow, until a key chooses again.
    At(group, "B")->SetInteractableFlag(false);
    RunFrames();
    EXPECT_FALSE(image->IsEnabled());
    // Being pressable again does not bring the choice back by itself.
    At(group, "B")->SetInteractableFlag(true);
    RunFrames();
    EXPECT_FALSE(image->IsEnabled());
    Press(eKey::Left);
    EXPECT_EQ(selectionGlow.Target(), At(group, "A")->GetComponent<RectTransform>());
    EXPECT_NEAR(glowObject.GetTransform().Position().x, -150.0f, 0.01f);

    // A dialog over the screen takes the keys: its own choice is what shows.
    SceneObject& dialog = Spawn(R"(<object name="Dialog" layer="GUI">
        <object name="EventSystem"><OUIEventSystem m_Canvas="../Canvas"/></object>
        <object name="Canvas"><UICanvas/><OUICanvas/><RectTransform size="1024,768"/></object></object>)");
    // The dialog's event system names no first choice, so nothing is chosen while it is in front,
    // and the glow goes out.
    RunFrames();
    EXPECT_FALSE(image->IsEnabled());
    Destroy(&dialog);
    RunFrames(2);
    // The lower screen's choice was kept while the dialog was open, so the glow returns without a
    // key press.
    EXPECT_EQ(EventSystem::Current()->SelectedObject(), &At(group, "A")->Owner());
    EXPECT_TRUE(image->IsEnabled());
}

TEST_F(CanvasNavigationTest, AListScrollsToAControlThatGainsTheFocusOffTheScreen) {
    SceneObject& screen = Spawn(R"(<object name="Screen" layer="GUI">
        <object name="EventSystem"><OUIEventSystem m_Canvas="../Canvas"/></object>
        <object name="Canvas"><UICanvas/><OUICanvas/><RectTransform size="1024,768"/><OUIAutoScroller/>
          <object name="List"><RectTransform size="400,600"/><UIImage/><OUIRectMask2D/>
            <OUIScrollRect content="Content" movementType="Clamped"/>
            <object name="Content" position="0,-700,-0.1"><RectTransform size="400,2000"/>
              <object name="Top" position="0,700,-0.1"><RectTransform size="300,100"/><UIImage/>
                <OUIButton targetGraphic="."/></object>
              <object name="Near" position="0,600,-0.1"><RectTransform size="300,100"/><UIImage/>
                <OUIButton targetGraphic="."/></object>
              <object name="Low" position="0,-800,-0.1"><RectTransform size="300,100"/><UIImage/>
                <OUIButton targetGraphic="."/></object>
            </object></object></object></object>)");
    RunFrames();
    auto& list = *screen.FindChild("Canvas/List")->GetComponent<OUIScrollRect>();
    // The content is 2000 high and centred at -700, so its top edge is at 300, level with the top
    // of the 600 high list. A position of 1 means scrolled to the top.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1.0f, 0.001f);
    OUIEventSystem::SetSelectedObject(screen.FindChild("Canvas/List/Content/Near"));
    RunSeconds(0.6f);
    // "Near" is centred at -700 + 600 = -100, inside the list's range of -300 to 300, so the list
    // must not move.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1.0f, 0.001f);

    OUIEventSystem::SetSelectedObject(screen.FindChild("Canvas/List/Content/Low"));
    // "Low" is centred at -1500, far below the view. The list is read partway and again later, to
    // show that it glides there and does not jump.
    RunSeconds(0.25f);
    const float midway = list.VerticalNormalizedPosition();
    EXPECT_LT(midway, 1.0f);
    RunSeconds(0.4f);
    EXPECT_LT(list.VerticalNormalizedPosition(), midway);
    // Scrolling down raises the content above its starting height.
    EXPECT_GT(screen.FindChild("Canvas/List/Content")->GetTransform().Position().y, -700.0f);
}

} // namespace
