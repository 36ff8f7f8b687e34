#pragma once

#include "worldmap_inhabitants/creations/creation_place_entity.h"

/// One of the map's cake places: it shows the last cake made for it until the cake is eaten, and a tap on it sits
/// the child down to eat it.
class EatableCakeEntity : public CreationPlaceEntity {
public:
    void Save() override;
    void Load() override;

    /// Whether a picture of the cake was found and put on the cake's renderer.
    bool LoadCakeTexture();
    void Show(bool shouldShow);

protected:
    [[nodiscard]] WorldMap::eMiniGameId TappedMinigame() const override { return WorldMap::eMiniGameId::STEP_EAT; }
    void LoadFromEntityData(const EntityData* entityData) override;
};
