#pragma once

#include "core/state/context.h"

class ClipPlayer;
class Collider2D;
class DynamicEntityState;
class Entity;
class GridNode;
class PuppetAnimation;

/// The state machine of a walking entity. It also shows the rendering that fits the entity's heading.
class DynamicEntityContext : public Context {
public:
    /// With the previous and the new state; either may be null.
    using EntityStateCallback = Event<DynamicEntityState*, DynamicEntityState*>;

    EntityStateCallback OnStateChanged;

    /// The first clip that plays; empty when none does.
    [[nodiscard]] static std::string GetCurrentPlayingAnimationClip(ClipPlayer& anim);

    void Describe(Fields& fields) override;
    void SetCurrentState(const StateKey& stateId) override;

    [[nodiscard]] Entity& GetEntity() const;
    void SetEntity(Entity& entity);
    /// Where it last became idle. Null once that map is closed.
    [[nodiscard]] GridNode* ClosestGridNode() const { return m_ClosestGridNode; }
    void SetClosestGridNode(GridNode* node);
    [[nodiscard]] const std::string& CurrentLocation() const { return m_CurrentLocation; }
    /// Frees the old location on the grid and holds the new one.
    void SetCurrentLocation(std::string location);

    virtual void OnStartMoving();
    virtual void OnStopMoving();
    virtual void EnableTouches(bool enabled);

    [[nodiscard]] const std::vector<Ref<PuppetAnimation>>& PuppetAnimations() const { return m_PuppetAnimations; }
    [[nodiscard]] PuppetAnimation* CurrentPuppetAnimation() const { return m_CurrentPuppetAnimation; }
    void SetCurrentPuppetAnimation(PuppetAnimation* puppet);
    [[nodiscard]] virtual float CurrentAngle() const { return m_CurrentAngle; }
    virtual void OnDirectionChanged(Entity& entity);
    virtual void SetOrientation(float angle);

    /// On every rendering. Unless forced, it waits for a clip that does not loop. False when nothing changed.
    virtual bool PlayAnimation(std::string_view animationName, bool forced);
    [[nodiscard]] virtual float GetAnimationLength(std::string_view animationName) const;
    void SetSpeed(std::string_view animationName, float speed);

protected:
    std::vector<Ref<PuppetAnimation>> m_PuppetAnimations;

private:
    void Mirror(float angle);

    Ref<Entity> m_Entity;
    Ref<Collider2D> m_TouchCollider;
    Ref<PuppetAnimation> m_CurrentPuppetAnimation;
    Ref<GridNode> m_ClosestGridNode;
    std::string m_CurrentLocation;
    float m_CurrentAngle = 0.0f;
};
