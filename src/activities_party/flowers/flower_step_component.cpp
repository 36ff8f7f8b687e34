/*
 * Decides when the basket is full and collects what it holds. AddFlower counts a flower in the
 * current step and then checks the zones, so the flower must already be set in its zone when it is
 * called.
 */
#include "activities_party/flowers/flower_step_component.h"

#include "activities_party/flowers/flower_draggable_item_zone.h"
#include "engine/scene/fields.h"
#include "recipe_engine/step_flows/step.h"
#include "recipe_engine/step_flows/step_manager.h"

void FlowerStepComponent::Describe(Fields& fields) {
    SelectionStepComponent::Describe(fields);
    fields.Add("m_FlowerZones", m_FlowerZones);
}

void FlowerStepComponent::AddFlower(const std::string& flowerId) {
    if (!StepManager::IsInstanceNull()) {
        if (Step* step = StepManager::Instance().GetCurrentStep()) {
            step->AddItem(flowerId, 1.0f);
        }
    }
    if (IsBasketFull()) {
        OnBasketFilled();
    }
}

bool FlowerStepComponent::IsBasketFull() const {
    for (const Ref<FlowerDraggableItemZone>& zone : m_FlowerZones) {
        // Null entries are skipped, so a missing zone cannot keep the basket from filling.
        if (zone && zone->FlowerId().empty()) {
            return false;
        }
    }
    return true;
}

void FlowerStepComponent::OnBasketFilled() {
    // Cleared first, so filling again does not list flowers twice. The ids follow the order of the
    // zones and are complete before the event is raised.
    m_FlowerIds.clear();
    for (const Ref<FlowerDraggableItemZone>& zone : m_FlowerZones) {
        if (zone) {
            m_FlowerIds.push_back(zone->FlowerId());
        }
    }
    OnBasketFull.Raise();
}
