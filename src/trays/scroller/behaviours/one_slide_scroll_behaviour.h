#pragma once

#include "trays/scroller/behaviours/scroll_behaviour.h"

#include <optional>

/// Turns the list like pages: one item for each flick, or for each drag that goes far enough.
class OneSlideScrollBehaviour : public ScrollBehaviour {
public:
    static constexpr float MIN_SCROLL_THRESHOLD = 0.01f;
    static constexpr float MAX_SCROLL_THRESHOLD = 0.5f;

    explicit OneSlideScrollBehaviour(ScrollItemController& scroller);

    bool OnScrollTouchStart(ScrollTouchController& touchArea) override;
    void OnScrollTouchEnd(ScrollTouchController& touchArea) override;
    void StopScroll() override;

    [[nodiscard]] bool AreLimitItemsCentered() const { return m_AreLimitItemsCentered; }
    void SetAreLimitItemsCentered(bool areCentered) { m_AreLimitItemsCentered = areCentered; }
    [[nodiscard]] float VelocityThreshold() const { return m_VelocityThreshold; }
    void SetVelocityThreshold(float threshold) { m_VelocityThreshold = threshold; }
    /// The share of the selected item's space that a slow drag must cover.
    [[nodiscard]] float ScrollThreshold() const { return m_ScrollThreshold; }
    void SetScrollThreshold(float threshold);

protected:
    bool CanMove(Vector3 positionOffset, bool upwards) override;

private:
    [[nodiscard]] std::optional<int> TargetOfRelease(const ScrollTouchController& touchArea) const;
    [[nodiscard]] int TargetOfSlowRelease(const ScrollTouchController& touchArea) const;
    [[nodiscard]] std::optional<int> TargetOfFlick(float velocity) const;
    [[nodiscard]] int NeighbourItem(bool isNext) const;

    int m_StartContainerIndex = 0;
    int m_StartItemIndex = 0;
    bool m_AreLimitItemsCentered;
    float m_VelocityThreshold;
    float m_ScrollThreshold = MIN_SCROLL_THRESHOLD;
};
