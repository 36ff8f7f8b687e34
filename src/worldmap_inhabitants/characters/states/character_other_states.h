#pragma once

#include "engine/base/callback.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"

/// Faces the viewer; while the tutorial runs the character then waits, held still.
class FestivitiesCharacterLoadingState : public DynamicEntityLoadingState {
public:
    void OnBegin() override;
};

/// Also hides the wish's icon at once.
class CustomDynamicEntityDisabledState : public DynamicEntityDisabledState {
public:
    void OnBegin() override;
};

/// Seated on a ride; the camera goes to the ride when it was following this character.
class WorldMapCharacterActivityState : public DynamicEntityActivityState {
public:
    void OnBegin() override;
    void OnEnd() override;

    Callback<> m_OnDone;

protected:
    [[nodiscard]] virtual bool IsCameraFocusedOnCharacter() const;
};
