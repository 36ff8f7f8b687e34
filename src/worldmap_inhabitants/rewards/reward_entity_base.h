#pragma once

#include "worldmap/entities/entity.h"

#include <optional>

class Collider;
class MovementZone;
class ProgressionLock;
class RewardEntityBaseData;
class Touchable;
struct TouchEventArgs;

namespace WorldMap::Entities {

/// What every ride and show that a full heart meter opens has in common: its locks, its meter, its zones and the
/// camera's anchor when a character goes in.
class RewardEntityBase : public Entity {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<ProgressionLock>>& ProgressionLocks() const { return m_ProgressionLocks; }
    [[nodiscard]] Transform* GiftBoxAnchor() const { return m_GiftBoxAnchor; }
    [[nodiscard]] Collider* CharacterZone() const { return m_CharacterZone; }
    [[nodiscard]] Transform* CameraAnchorOnCharacterEntered() const { return m_CameraAnchorOnCharacterEntered; }
    /// The zoom ratio that the camera comes out to, at least, when it frames the anchor: a ride taller than the
    /// zoomed-in view would lose its rider at the bottom or the top of the screen. Below 0, it is left alone.
    [[nodiscard]] float CameraZoomRatioOnCharacterEntered() const { return m_CameraZoomRatioOnCharacterEntered; }
    /// The zoom ratio at which to frame the anchor when the camera is at `currentZoomRatio`; none for a ride that
    /// leaves the zoom to the camera.
    [[nodiscard]] std::optional<float> FramingZoomRatio(float currentZoomRatio) const;
    /// The reward's heart meter, a `ProgressionMeterEntity`; null when it has none.
    [[nodiscard]] Entity* GetProgressionMeterEntity() const { return m_ProgressionMeterEntity; }
    [[nodiscard]] Entity* ActivityEntity() const { return m_ActivityEntity; }

    void Save() override;
    void Load() override;

    [[nodiscard]] virtual bool IsProgressionLock() const { return m_ProgressionIsLock; }
    /// Whether no reward on the map is still locked.
    [[nodiscard]] static bool AreAllUnlocked();
    virtual void Unlock();
    virtual void Lock();
    /// Puts the character straight into the reward, as when its wish has just won it.
    virtual void TeleportCharacter(Entity& entity) {}
    virtual void HandleTouch(Touchable& sender, const TouchEventArgs& args) {}
    virtual void OnEntityEnter(Entity& entity);
    virtual void OnEntityExit(Entity& entity);
    /// Unlocked, with a moving part and a free seat.
    [[nodiscard]] virtual bool CanEnterReward() const;

    void UpdateLockStatus();
    void OnProgressionInitComplete();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void LoadFromEntityData(const EntityData* entityData) override;

    /// Unlocks the record of a reward that its meter has won.
    void OpenIfWon(RewardEntityBaseData* record);
    void ShowLock(bool isShown);
    /// Whether the meter's last heart has landed.
    [[nodiscard]] bool IsMeterFull() const;
    void ShowMeterBeam(bool isShown);

    std::vector<Ref<ProgressionLock>> m_ProgressionLocks;
    bool m_ProgressionIsLock = true;
    Ref<Entity> m_ActivityEntity;
    Ref<Transform> m_Lock;
    Ref<Transform> m_GiftBoxAnchor;
    Ref<Collider> m_CharacterZone;
    Ref<Touchable> m_Touchable;
    Ref<Transform> m_CameraAnchorOnCharacterEntered;
    float m_CameraZoomRatioOnCharacterEntered = -1.0f;
    Ref<MovementZone> m_MovementZone;
    std::vector<Ref<Entity>> m_EntitiesInMovementZone;
    Ref<Entity> m_ProgressionMeterEntity;
};

} // namespace WorldMap::Entities
