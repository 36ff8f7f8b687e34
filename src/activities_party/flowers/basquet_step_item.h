#pragma once

#include "persistence/records/object_data.h"
#include "recipe_engine/items/step_item.h"

class FlowerStepComponent;
class StepInactivityObject;

/// The basket of the flower activity. It saves the picked flowers into the map's next bouquet place.
class BasquetStepItem : public StepItem, public IObjectDataContainer {
public:
    static constexpr const char* FLOWERS_COMPONENT_ID = "Flowers";

    [[nodiscard]] StepInactivityObject* InactivityObject() const { return m_InactivityObject.Get(); }
    /// The first of its "Flowers" components; null when it has none.
    [[nodiscard]] FlowerStepComponent* GetFlowerStepComponent() const;

    void Save() override;
    void Load() override {}

    void Describe(Fields& fields) override;

private:
    Ref<StepInactivityObject> m_InactivityObject;
};
