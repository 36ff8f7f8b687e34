/*
 * Adds a coasting phase to the basic scroll behaviour, entered by a flick or a full spin and left
 * when the speed runs out. Subclasses can replace how a release sets the speed and how the speed
 * falls.
 */
#pragma once

#include "trays/scroller/behaviours/scroll_behaviour.h"

/// Lets the list coast after a flick, and can spin it once all the way round.
class MomentumScrollBehaviour : public ScrollBehaviour {
public:
    explicit MomentumScrollBehaviour(ScrollItemController& scroller);

    void ResetScrollState() override;
    void OnScrollTouchEnd(ScrollTouchController& touchArea) override;
    void OnItemContainerTouchEnd(ItemContainer& container) override;
    void ScrollTo(float velocity, int index, bool scrollToClosest = true, bool ignoreCurrentIndex = false) override;
    virtual void Scroll360();
    // The sign gives the direction and the size the speed; 0 counts as negative.
    void ScrollAtMomemtumVelocity(float momentumVelocity);

    // True during a full spin as well as after a flick, since both start through
    // ScrollAtMomemtumVelocity.
    [[nodiscard]] bool IsScrollingMomentum() const { return m_IsScrollingMomentum; }
    [[nodiscard]] float Decceleration() const { return m_Decceleration; }
    void SetDecceleration(float decceleration) { m_Decceleration = decceleration; }
    [[nodiscard]] bool IgnoreTapOnScrollingMomentum() const { return m_IgnoreTapOnScrollingMomentum; }
    void SetIgnoreTapOnScrollingMomentum(bool ignores) { m_IgnoreTapOnScrollingMomentum = ignores; }

protected:
    void CheckScrollEnd() override;
    [[nodiscard]] bool IsHeadingForItem() const override;
    virtual void Deccelerate();
    virtual void StartScrollMomentum(ScrollTouchController& touchArea);

private:
    [[nodiscard]] float SpeedToStopAfter(float distance) const;
    void Settle();

    bool m_IsScrollingMomentum = false;
    float m_Decceleration;
    bool m_IgnoreTapOnScrollingMomentum;
    // Steers the speed only while m_IsScrolling360 is set, and is held at 0 or above because a
    // square root is taken from it.
    float m_RemainingDistanceToAutoScroll = 0.0f;
    bool m_IsScrolling360 = false;
};
