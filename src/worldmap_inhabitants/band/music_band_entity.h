#pragma once

#include "worldmap/entities/entity.h"

class BandController;
class Touchable;
struct TouchEventArgs;

/// The band on the map's stage. A tap switches it on or off; it keeps the child's tune, and starts by itself with a
/// new one when the child comes back from the music stage.
class MusicBandEntity : public Entity {
public:
    static constexpr const char* ENTITY_ID = "MusicBand";

    /// Null when the map has no band.
    [[nodiscard]] static MusicBandEntity* Find();
    /// Strikes up the map's band, when there is one and it is switched off.
    static void PlayBandUnlessActive();
    /// Stops the map's band where it is, when there is one and it plays; `PlayBandUnlessActive` strikes it up again.
    static void PauseBandIfPlaying();

    [[nodiscard]] BandController* Band() const { return m_BandController.Get(); }
    [[nodiscard]] bool IsEnabledByUser() const { return m_IsBandEnabledByUser; }
    /// Also saves the entity.
    void SetIsEnabledByUser(bool isEnabled);

    void Save() override;
    void Load() override;
    void HandleTouch(Touchable& sender, const TouchEventArgs& args);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void LoadFromEntityData(const EntityData* entityData) override;

private:
    Ref<BandController> m_BandController;
    Ref<Touchable> m_Touchable;
    bool m_IsBandEnabledByUser = true;
};
