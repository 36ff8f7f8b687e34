#pragma once

#include "core/state/mini_game_id.h"
#include "core/timing/timer.h"
#include "engine/math/color.h"
#include "worldmap/entities/walking/dynamic_entity.h"
#include "worldmap_inhabitants/character_entity_data.h"

#include <optional>

class ICharacterDresser;
class VFXAnimator;
class WishBubble;

/// One child of the cast: it walks, wishes, shows its wish now and then, and keeps a saved record.
class CharacterEntity : public DynamicEntity {
public:
    static constexpr float CHARACTER_LOADING_POSITION = -2000.0f;
    static constexpr float DEFAULT_WISH_BUBBLE_INTERVAL = 15.0f;
    static constexpr const char* WISH_BUBBLE_INTERVAL_CONFIG_KEY = "WishBubbleInterval";
    static constexpr float WISH_BUBBLE_DURATION = 3.0f;
    static constexpr const char* DEFAULT_VFX_ANIMATOR_NAME = "DefaultVFXAnimator";

    void Describe(Fields& fields) override;

    [[nodiscard]] Color FootStepColor() const { return m_FootStepColor; }
    void SetFootStepColor(Color color) { m_FootStepColor = color; }
    [[nodiscard]] const CharacterEntityData::Outfit& ComponentCategories() const { return m_ComponentCategories; }
    [[nodiscard]] Vector3 SpawnPosition() const { return m_SpawnPosition; }
    void SetSpawnPosition(Vector3 position) { m_SpawnPosition = position; }
    [[nodiscard]] bool IsWishBubbleEnabled() const { return m_IsWishBubbleEnabled; }
    void SetIsWishBubbleEnabled(bool isEnabled) { m_IsWishBubbleEnabled = isEnabled; }
    [[nodiscard]] std::string LastSavedLocation() const;
    [[nodiscard]] bool IsShowingWishBubble() const;
    [[nodiscard]] WishBubble* GetWishBubble() const;

    void Save() override;
    void Load() override;

    /// Reveals the puppet; unless forced, only when an activity changed the outfit.
    virtual void PlayVFX(bool forced);
    /// Back to dancing on the dance floor, or to standing about elsewhere.
    virtual void SetPreviousState();
    /// Where it stands when the map opens.
    virtual void PositionCharacter();
    /// Never the activity just played, unless it is the only one.
    virtual void GetNewWish(std::optional<WorldMap::eMiniGameId> lastMiniGameId, bool playVO);
    virtual void GetSpecificWish(WorldMap::eMiniGameId wishMiniGame);
    virtual void ShowCurrentWish();
    /// Also starts the pause before the next showing.
    virtual void HideCurrentWish();
    virtual void HideCurrentWish(bool hideCompletely);

    /// The entity id, "_" and the wish's asset name; none without a wish.
    [[nodiscard]] std::optional<std::string> GetRequestName() const;
    /// The id of the booth of the wish; none without a wish.
    [[nodiscard]] std::optional<std::string> GetWishActivityName() const;
    [[nodiscard]] std::optional<std::string> GetCurrentWish() const;
    /// The `eMiniGameId` name that the saved record wishes for, the record made from the character when missing; none
    /// without a wish.
    [[nodiscard]] std::optional<std::string> SavedWish();
    /// That of the record saved under `entityId`, made when missing.
    [[nodiscard]] static std::optional<std::string> SavedWishOf(const std::string& entityId);

    void UpdateWishBubbleTimers();
    void StartWishBubbleShowTimer();
    void StartWishBubbleHideTimer();
    void ShowCurrentWishTelemetry();
    void ShowWishAvailability();

protected:
    void OnCreate() override;
    void OnUpdate() override;

    void LoadFromEntityData(const EntityData* entityData) override;
    void LoadFromCharacterData(const std::shared_ptr<CharacterEntityData>& entityData);
    void OnStopMoving(Entity& entity) override;

private:
    /// Makes the wish's request, and builds the bubble's icon.
    void TakeWish(const std::shared_ptr<CharacterEntityData>& record, std::optional<std::string> wish);
    void DressFromRecord(const CharacterEntityData& record);
    [[nodiscard]] std::shared_ptr<CharacterEntityData> FindRecord() const;
    [[nodiscard]] bool IsComingBackFromActivity() const;
    [[nodiscard]] bool HasJustEarnedItsReward() const;
    void PlaceInBooth();

    Ref<ICharacterDresser> m_CharacterCustomizer;
    /// Taken on first use.
    Ref<VFXAnimator> m_VFXAnimator;
    Color m_FootStepColor = Color::WHITE;
    CharacterEntityData::Outfit m_ComponentCategories;
    /// The saved outfit the puppet was last dressed in; none until it is first dressed.
    std::optional<CharacterEntityData::Outfit> m_DressedOutfit;
    Vector3 m_SpawnPosition{0.0f, CHARACTER_LOADING_POSITION, 0.0f};
    float m_WishBubbleDuration = WISH_BUBBLE_DURATION;
    float m_WishBubbleInterval = 10.0f;
    Timer m_WishBubbleHideTimer;
    Timer m_WishBubbleShowTimer;
    Timer m_WishBubbleInitialDelayTimer;
    bool m_IsWishBubbleEnabled = true;
};
