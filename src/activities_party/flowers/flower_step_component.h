#pragma once

#include "activities_creative/selection/selection_step_component.h"

class FlowerDraggableItemZone;

/// The basket's part of the step: its places, and the flowers they hold once it is full.
class FlowerStepComponent : public SelectionStepComponent {
public:
    Event<> OnBasketFull;

    [[nodiscard]] const std::vector<std::string>& FlowerIds() const { return m_FlowerIds; }
    [[nodiscard]] const std::vector<Ref<FlowerDraggableItemZone>>& FlowerZones() const { return m_FlowerZones; }

    /// Counts the flower in the step, and tells whether that filled the basket.
    void AddFlower(const std::string& flowerId);
    /// True for a basket without places.
    [[nodiscard]] bool IsBasketFull() const;
    void OnBasketFilled();

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<FlowerDraggableItemZone>> m_FlowerZones;
    std::vector<std::string> m_FlowerIds;
};
