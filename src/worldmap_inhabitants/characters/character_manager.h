#pragma once

#include "core/singletons/singleton_component.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"

class CharacterEntity;
class Entity;
class MiniGameEntity;

/// The cast. It is made once at start-up and kept across scene loads, so the children outlive the map's scene.
class CharacterManager : public SingletonComponent<CharacterManager> {
public:
    static constexpr const char* FIREWORKS_MACHINE_ID = "FireworksMachine";

    static constexpr const char* TEMPLATE_PATH = "Prefabs/Characters/CharacterManager";

    void Describe(Fields& fields) override;

    void Initialize() override;
    /// Loads each character whose id names a spawn point, and remembers that point as where it stands on a new map.
    virtual void Initialize(const std::vector<Ref<SceneObject>>& spawnsPositions);
    virtual void SetActivateCharacter(bool isActif);
    virtual void SetCharacterParent();
    virtual void StopAllCharacters();
    [[nodiscard]] virtual const std::vector<Ref<Entity>>& GetCharacterEntities() const { return m_CharacterEntities; }
    virtual void HideAllWishBubble();
    virtual void SetAllCharactersState(eDynamicEntityStateId state);
    [[nodiscard]] virtual CharacterEntity* GetCharacterByID(std::string_view entityID) const;
    /// Every character that is not walking.
    virtual void PositionCharacters();
    virtual void PositionCharactersOffScreen();
    /// One, at random, whose own meter still waits for hearts; the fireworks' meter is not counted. Null for none.
    [[nodiscard]] virtual Entity* FindCharacterWithUnfinishedReward() const;
    /// True also for a character that no meter belongs to.
    [[nodiscard]] virtual bool IsRelatedRewardEarned(const Entity& character) const;
    /// Keeps the beam lit while another character on its way to the same booth needs it.
    virtual void StopRelatedMiniGameBeam(Entity& entity);
    virtual void SetAllPreviousState();
    [[nodiscard]] virtual bool IsAnotherCharacterWalkWithSameWish(const Entity& entity,
                                                                  const Entity& activityEntity) const;

    /// Only characters on screen count.
    [[nodiscard]] bool IsAnyCharacterShowingWish() const;
    [[nodiscard]] static bool IsCharacterVisible(const Entity& entity);
    /// Every character draws a new wish and is saved, then the records are written.
    void ResetWishes();

    [[nodiscard]] std::vector<CharacterEntity*> Characters() const;
    /// Where every character but `except` stands: what a free spot in a zone must keep clear of.
    [[nodiscard]] static std::vector<Vector3> PositionsOfOthers(const Entity* except);

protected:
    void OnStart() override;

private:
    Ref<SceneObject> m_EntitiesContainer;
    std::vector<Ref<Entity>> m_CharacterEntities;
};
