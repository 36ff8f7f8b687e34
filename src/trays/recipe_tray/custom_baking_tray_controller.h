#pragma once

#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/requested_items.h"

/// The recipe tray of this game: it points at the items of the character's wish, pulses them with a sound, and keeps
/// the rest of the scene from reacting while an item is held.
class CustomBakingTrayController : public BakingTrayController {
public:
    static constexpr float FIRST_PULSE_DELAY = 1.0f;
    static constexpr int MIN_AUTO_SCROLL_ON_START = 10;

    void Describe(Fields& fields) override;

    void PulseItem(const std::string& itemID, bool stopOthers = true) override;
    void StartScrolling() override;
    [[nodiscard]] const std::vector<RequestItemPtr>& RequestItems() const { return m_RequestItems; }

protected:
    void OnStart() override;
    void OnUpdate() override;

    void OnItemTouchTap(ItemContainer& container) override;
    void OnItemTouchBegin(ItemContainer& container) override;
    void OnItemTouchDrag(ItemContainer& container) override;
    void OnItemTouchCancel(ItemContainer& container) override;
    void OnItemTouchDrop(ItemContainer& container) override;
    void OnScrollTouchEnd(ScrollTouchController& touchArea) override;
    void OnScrollFinished() override;

    /// Whether the list on show holds an item of the wish, accomplished or not.
    [[nodiscard]] bool ListsARequestItem() const;
    /// Whether the child has chosen from the list on show, which then shows the choice framed.
    [[nodiscard]] bool HasChosenItem() const;

    std::vector<RequestItemPtr> m_RequestItems;
    AudioClipPtr m_PulseSFX;
};
