#pragma once

#include "audio/narrators/vo_constants.h"
#include "core/state/mini_game_id.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/rect.h"
#include "worldmap/entities/entity.h"

class Beam;
class Collider;
class ClipPlayer;
class HotSpot;
class HotSpotIcon;
class MovementZone;
class StopZone;

/// A booth: a character that stops in its zone starts its activity. Its id is the activity's asset name.
class MiniGameEntity : public Entity {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] WorldMap::eMiniGameId MiniGameId() const;
    [[nodiscard]] Transform* CameraAnchor() const { return m_CameraAnchor; }
    [[nodiscard]] Collider* CharacterZone() const;
    [[nodiscard]] Beam* GetBeam() const { return m_Beam; }
    [[nodiscard]] HotSpot* GetHotSpot() const { return m_HotSpot; }
    [[nodiscard]] Transform* GPSAnchor() const { return m_GPSAnchor; }
    [[nodiscard]] StopZone* GetStopZone() const { return m_StopZone; }
    /// The areas that the parts of its picture cover on the map, its beam left out.
    [[nodiscard]] std::vector<Rect> PictureParts() const;
    [[nodiscard]] bool IsPicturedAt(Vector2 point) const;
    /// Within a young child's step of its stop zone, or in it.
    [[nodiscard]] bool IsNearEntrance(Vector2 point) const;

    // A booth keeps no record.
    void Save() override {}
    void Load() override {}

    virtual void ShowHint();
    virtual void HideHint();
    /// Starts the activity for the character that stopped here; in the tutorial only the wished booth does.
    virtual void TriggerNextScene(Entity& entity);
    virtual void OnEntityEnter(Entity& entity) {}
    virtual void OnEntityExit(Entity& entity) {}
    virtual void MoveCameraToCharacter(Entity& entity);

    [[nodiscard]] VOConstants::Line GetMiniGameVO() const;
    [[nodiscard]] static VOConstants::Line GetWrongLocationVO(WorldMap::eMiniGameId miniGameId);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void LaunchActivity(Entity& entity);

    std::string m_MiniGameId;
    Ref<StopZone> m_StopZone;
    Ref<Transform> m_CameraAnchor;
    Ref<Collider> m_CharacterZone;
    Ref<ClipPlayer> m_Hint;
    Ref<MovementZone> m_MovementZone;
    Ref<Beam> m_Beam;
    Ref<HotSpot> m_HotSpot;
    Ref<HotSpotIcon> m_HotSpotIcon;
    Ref<Transform> m_GPSAnchor;
    AudioClipPtr m_OnCharacterEnterSFX;
};
