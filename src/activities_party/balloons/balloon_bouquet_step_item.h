#pragma once

#include "persistence/records/object_data.h"
#include "recipe_engine/items/step_item.h"

class BalloonsBouquetStepComponent;

/// The bouquet across the balloon activity's steps. It saves itself into the map's next bouquet place.
class BalloonBouquetStepItem : public StepItem, public IObjectDataContainer {
public:
    static constexpr const char* BOUQUET_COMPONENT_ID = "BalloonBouquet";

    /// The first of its "BalloonBouquet" components; null when it has none.
    [[nodiscard]] BalloonsBouquetStepComponent* GetBalloonsBouquetStepComponent() const;

    void Save() override;
    void Load() override {}
};
