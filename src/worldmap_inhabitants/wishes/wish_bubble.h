#pragma once

#include "worldmap/entities/entity_component.h"

class DynamicEntityState;

/// The kit's bubble over a character: it holds the wished activity, and leaves the showing to its subclass.
class WishBubble : public EntityComponent {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] std::string_view EntityComponentBaseType() const override { return KeyOf<WishBubble>(); }

    /// An `eMiniGameId` name, or empty.
    [[nodiscard]] const std::string& WishId() const { return m_WishId; }
    /// The subclass decides whether the id changes.
    void SetWishId(const std::string& wishId) { OnWishInitialized(wishId); }
    [[nodiscard]] bool IsShown() const { return m_IsShown; }

    virtual void ShowWishBubble(Entity* entity) {}
    virtual void HideWishBubble(Entity* entity, bool stopCompletely) {}
    virtual void OnStateChanged(DynamicEntityState* previousState, DynamicEntityState* newState) {}
    virtual void PlayExplodingHeart(Vector3 targetPosition) {}
    virtual void OnWishInitialized(const std::string& wishId) { m_WishId = wishId; }

protected:
    std::string m_WishId;
    bool m_IsShown = false;
};
