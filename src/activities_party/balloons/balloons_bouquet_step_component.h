#pragma once

#include "recipe_engine/items/step_component.h"

class BalloonDraggableItemZone;
class BalloonStepComponent;
class ClipPlayer;
class MiniMapBalloon;

/// The bouquet that the three balloons are tied into: one place and one shown balloon for each, in order.
class BalloonsBouquetStepComponent : public StepComponent {
public:
    enum class eBalloonBouquetEvent { BALLOON_BOUQUET_APPEARS };

    static constexpr const char* APPEARANCE_ANIMATION_NAME = "BalloonBouquetMoveToCenter";

    [[nodiscard]] const std::vector<Ref<MiniMapBalloon>>& Balloons() const { return m_Balloons; }
    [[nodiscard]] const std::vector<Ref<BalloonDraggableItemZone>>& TargetZones() const { return m_TargetZones; }

    /// Balloon i shows the design of the i-th given balloon; those past the list are hidden.
    void InitBalloons(const std::vector<BalloonStepComponent*>& balloons);
    void PlayAppearsAnimation();
    /// Called by the clip "BalloonBouquetMoveToCenter" once the bouquet has arrived.
    virtual void OnBalloonAppeared();
    /// How many of its balloons show a design.
    [[nodiscard]] int GetCurrentBalloon() const;

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<MiniMapBalloon>> m_Balloons;
    std::vector<Ref<BalloonDraggableItemZone>> m_TargetZones;
};
