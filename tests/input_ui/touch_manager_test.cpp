/*
 * Checks which receivers the touch manager gives a finger to, and what they hear when dispatch is
 * switched off or a receiver is disabled, registered twice or destroyed. The tests stack 200-unit
 * squares at the origin, tap there and compare the log of one of them. The manager is a shared
 * instance, so a switch or a list of allowed handlers set in one step still holds in the next. The
 * last tests use a recording component to see what the drag and slider wrappers pass on.
 */
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch/draggable_component.h"
#include "input_ui/touch/slider_component.h"
#include "input_ui/touch/touch_blocker.h"
#include "native/utilities/utils.h"
#include "touch_test.h"

namespace {

using enum ButtonComponent::ButtonState;
using States = std::vector<ButtonComponent::ButtonState>;

class TouchManagerTest : public TouchTest {
protected:
    // Take empties the log, so successive calls each return one tap's events. Events left unread
    // by earlier steps would be returned along with them.
    States TapHeardBy(NotificationLog& log) {
        m_Finger.Tap(AtWorld(0, 0));
        return log.Take<ButtonComponent::ButtonState>();
    }

    const States TAP{ButtonDown, ButtonFire};
};

TEST_F(TouchManagerTest, PriorityWinsOverDistanceAndBlockersStopTheRest) {
    // The blocker at z = 0 lies in front of the button at z = 10 and takes the tap. Moving the
    // button from Interface6 to Interface5 is enough to put it first, although it remains farther
    // away.
    auto& button = SpawnTouchable<UIButton>(R"(<UIButton m_TouchPriority="Interface6"/>)", "0,0,10");
    NotificationLog& log = Listen(button);
    SpawnTouchable<TouchBlocker>("<TouchBlocker/>");
    EXPECT_EQ(TapHeardBy(log), States{});

    button.SetTouchPriority(TouchHandler::Priority::Interface5);
    EXPECT_EQ(TapHeardBy(log), TAP);
}

TEST_F(TouchManagerTest, AFingerGoesOnPastThoseThatRefuseShareOrAreNotAllowed) {
    auto& front = SpawnTouchable<UIButton>("<UIButton/>");
    auto& back = SpawnTouchable<UIButton>("<UIButton/>", "0,0,10");
    NotificationLog& log = Listen(back);
    // With equal priorities the nearer button swallows the touch, and the one behind hears
    // nothing.
    EXPECT_EQ(TapHeardBy(log), States{});

    // Once a handler is on the allowed list, those not on it are passed over, so the finger goes
    // past the front button.
    TouchManager::Instance().AddToAllowableTouches(*back.GetTouchHandler());
    EXPECT_EQ(TapHeardBy(log), TAP);
    // Without this the list would go on excluding the front button, and the next two checks would
    // pass without testing anything.
    TouchManager::Instance().ClearAllowableTouches();

    front.SetEnabled(false);
    EXPECT_EQ(TapHeardBy(log), TAP);

    front.SetEnabled(true);
    // The front button is enabled again but no longer keeps the touch to itself, so the finger
    // goes on to the one behind.
    front.SetSwallowsTouches(false);
    EXPECT_EQ(TapHeardBy(log), TAP);
}

TEST_F(TouchManagerTest, SwitchingOffCancelsAHeldFingerButNotOneThatIsEnding) {
    auto& button = SpawnTouchable<UIButton>("<UIButton/>");
    NotificationLog& log = Listen(button);
    m_Finger.Down(AtWorld(0, 0));
    // Switching off cancels the held finger at once. Switching on again does not revive it, so the
    // lift adds nothing.
    TouchManager::Instance().SetIsHandlingTouches(false);
    TouchManager::Instance().SetIsHandlingTouches(true);
    m_Finger.Up();
    EXPECT_EQ(log.Take<ButtonComponent::ButtonState>(), (States{ButtonDown, ButtonCancel}));

    // Here dispatch goes off while the finger is already ending, so no ButtonCancel follows the
    // ButtonFire. It then stays off, and the next tap is not heard.
    button.ButtonFiredResponse.Add(&log, [] { TouchManager::Instance().SetIsHandlingTouches(false); });
    EXPECT_EQ(TapHeardBy(log), TAP);
    EXPECT_EQ(TapHeardBy(log), States{});
}

TEST_F(TouchManagerTest, TouchesWaitWhileTheNativeSpinnerShows) {
    auto& button = SpawnTouchable<UIButton>("<UIButton/>");
    NotificationLog& log = Listen(button);
    Utils::ShowSpinner(true, false, "");
    EXPECT_FALSE(TouchManager::Instance().IsHandlingTouches());
    // A tap under the spinner is lost, not kept for later: once the spinner is gone, one tap gives
    // just one TAP.
    EXPECT_EQ(TapHeardBy(log), States{});
    Utils::ShowSpinner(false, false, "");
    EXPECT_EQ(TapHeardBy(log), TAP);
}

TEST_F(TouchManagerTest, APressThatSwitchesDispatchOffLeavesNoFingerHeld) {
    auto& button = SpawnTouchable<UIButton>("<UIButton/>");
    // The switch is thrown while the press is still being delivered. The button must hear a
    // cancel, and the lift of the same tap must add nothing.
    button.ButtonDownResponse.Add(&button, [] { TouchManager::Instance().SetIsHandlingTouches(false); });
    EXPECT_EQ(TapHeardBy(Listen(button)), (States{ButtonDown, ButtonCancel}));
}

TEST_F(TouchManagerTest, RemovingARefusedDuplicateKeepsTheFirstHandler) {
    auto& button = SpawnTouchable<UIButton>("<UIButton/>");
    // A second component for the same button: its registration is refused and logged, and
    // unregistering it must not remove the handler the button already had.
    BlockingComponent duplicate(button);
    duplicate.RegisterTouchComponent();
    duplicate.UnregisterTouchComponent();
    EXPECT_TRUE(WasLogged("since it was already registered!"));
    EXPECT_EQ(TapHeardBy(Listen(button)), TAP);
}

TEST_F(TouchManagerTest, AReceiverMayDestroyItselfWhileItIsPressed) {
    auto& front = SpawnTouchable<UIButton>("<UIButton/>");
    NotificationLog& log = Listen(SpawnTouchable<UIButton>("<UIButton/>", "0,0,10"));
    // The button is destroyed inside its own callback, so the captured reference must not be used
    // after that call. The first tap counts as taken and does not fall through to the button
    // behind; the second one reaches it.
    front.ButtonDownResponse.Add(&front, [&front] { DestroyNow(&front.Owner()); });
    EXPECT_EQ(TapHeardBy(log), States{});
    EXPECT_EQ(TapHeardBy(log), TAP);
}

// Writes the calls it receives into one string with the finger ids, which shows order and finger
// together. Repeated moves of one finger become a single entry, so the expected text does not
// depend on how many steps a move takes.
class Bead : public Component, public ITouchable {
public:
    bool OnTouchBegan(const TouchEvent& event) override {
        heard += fmt::format("began{} ", event.fingerId);
        return true;
    }
    void OnTouchMoved(const TouchEvent& event) override {
        const std::string moved = fmt::format("moved{} ", event.fingerId);
        if (!heard.ends_with(moved)) {
            heard += moved;
        }
    }
    void OnTouchEnded(const TouchEvent& event) override { heard += fmt::format("ended{} ", event.fingerId); }

    std::string heard;
};

TEST_F(TouchManagerTest, ADraggableOnA2DColliderFollowsAlongItsAxisOnly) {
    auto& bead =
        Spawn(R"(<object name="Bead" position="0,10,5"><CircleCollider radius="60"/></object>)").AddComponent<Bead>();
    DraggableComponent drag(bead);
    drag.SetAxis(DraggableComponent::eDragAxis::X_AXIS);
    drag.RegisterTouchComponent();
    // The finger travels 100 in x and 200 in y, but only x counts: the bead goes from 0 to 100 and
    // keeps y = 10 and z = 5. Starting 20 off the centre does not make it jump to the finger.
    m_Finger.Drag(AtWorld(20, 0), AtWorld(120, 200));
    EXPECT_LT(glm::distance(bead.GetTransform().Position(), Vector3(100, 10, 5)), 0.1f);
}

TEST_F(TouchManagerTest, ASliderHandleFollowsOneFingerAndHearsACancelAsAnEnd) {
    auto& handle = Spawn(R"(<object name="Handle"><BoxCollider size="200,200,1"/></object>)").AddComponent<Bead>();
    SliderComponent slider(handle);
    slider.RegisterTouchComponent();
    Finger second(*this, 1);
    m_Finger.Down(AtWorld(0, 0));
    second.Down(AtWorld(20, 0));
    m_Finger.MoveTo(AtWorld(50, 0));
    second.Up();
    TouchManager::Instance().CancelAllTouches();
    m_Finger.Up();
    // Nothing of finger 1 appears, because the handle is already held by finger 0. The cancel
    // arrives as ended0, and the later lift adds no second end.
    EXPECT_EQ(handle.heard, "began0 moved0 ended0 ");
}

} // namespace
