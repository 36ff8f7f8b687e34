/*
 * Base for reward items on a tray: it holds the id, while clicks and colour are empty hooks for
 * derived classes.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

/// Marks a tray item that stands for an achievement's reward.
class GameRewardItem : public Component {
public:
    using OnRewardReady = Callback<>;

    [[nodiscard]] const std::string& ItemID() const { return m_ItemID; }
    void SetItemID(const std::string& id);

    virtual void OnItemClicked(const OnRewardReady& rewardReadyDelegate) {}
    virtual void OnItemUnclicked() {}
    virtual void SetColor(const Color& color) {}

    void Describe(Fields& fields) override;

protected:
    // Called after m_ItemID holds the new id, so an override can read ItemID().
    virtual void OnItemIDChanged() {}

private:
    std::string m_ItemID;
};
