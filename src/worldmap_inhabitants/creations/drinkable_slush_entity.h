#pragma once

#include "worldmap_inhabitants/creations/creation_place_entity.h"

/// One of the map's slush places: it shows the last slush made for it until it is drunk, and a tap on it sits the
/// child down to drink it.
class DrinkableSlushEntity : public CreationPlaceEntity {
public:
    void Save() override;
    void Load() override;

    /// Whether a picture of the slush was found and put on the slush's renderer.
    bool LoadSlushTexture();
    void Show(bool shouldShow);

protected:
    [[nodiscard]] WorldMap::eMiniGameId TappedMinigame() const override { return WorldMap::eMiniGameId::STEP_DRINK; }
    void LoadFromEntityData(const EntityData* entityData) override;
};
