/*
 * Keeps the sticker tabs in a front-to-back list and turns the firing of a tab into a selection.
 * OnCreate collects the tabs from the panel's buttons and takes the first as selected; OnStart
 * then hands that tab's scroll data to the item controller. Firing another tab moves it to the
 * head of the list, swaps the scroll data and shows the panel, while firing the selected one
 * toggles the panel.
 */
#include "activities_creative/stickers/sticker_tab_controller.h"

#include "activities_creative/stickers/sticker_tab.h"
#include "engine/scene/fields.h"
#include "trays/scroller/scroll_item_controller.h"

#include <algorithm>

void StickerTabController::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Add("m_ScrollItemController", m_ScrollItemController, Required);
    fields.Add("m_DepthBetweenTabs", m_DepthBetweenTabs);
}

void StickerTabController::OnCreate() {
    UIPanel::OnCreate();
    m_Tabs.clear();
    for (UIButton* button : m_Buttons) {
        if (auto* tab = dynamic_cast<StickerTab*>(button)) {
            tab->Owner().SetParent(&Owner());
            m_Tabs.emplace_back(tab);
        }
    }
    m_SelectedTab = m_Tabs.empty() ? nullptr : m_Tabs.front().Get();
    ReorderTabs();
}

void StickerTabController::OnStart() {
    UIPanel::OnStart();
    if (m_SelectedTab) {
        m_ScrollItemController->SetScrollData(m_SelectedTab->GetScrollData());
    }
}

void StickerTabController::OnNotify(ISubject& sender, const Boxed& args) {
    UIPanel::OnNotify(sender, args);
    auto* tab = dynamic_cast<StickerTab*>(&sender);
    if (tab == nullptr || !tab->IsFired(sender, args)) {
        return;
    }
    if (tab != m_SelectedTab.Get()) {
        SelectTab(*tab);
        return;
    }
    if (IsHidden()) {
        Show();
    } else {
        Hide();
    }
}

void StickerTabController::SelectTab(StickerTab& tab) {
    m_SelectedTab = &tab;
    PutFirst(tab);
    m_ScrollItemController->SetScrollData(tab.GetScrollData());
    Show();
}

void StickerTabController::PutFirst(StickerTab& tab) {
    const auto found = std::find(m_Tabs.begin(), m_Tabs.end(), &tab);
    // A tab that OnCreate did not collect is accepted too: nothing is erased and it goes in front.
    if (found != m_Tabs.end()) {
        m_Tabs.erase(found);
    }
    m_Tabs.insert(m_Tabs.begin(), Ref<StickerTab>(&tab));
    ReorderTabs();
}

void StickerTabController::ReorderTabs() {
    for (size_t index = 0; index < m_Tabs.size(); ++index) {
        if (StickerTab* tab = m_Tabs[index]) {
            Transform& transform = tab->GetTransform();
            const Vector3 position = transform.LocalPosition();
            // Depth follows list order: with the default step of 1, three tabs lie at local z 0, 1
            // and 2.
            transform.SetLocalPosition({position.x, position.y, m_DepthBetweenTabs * static_cast<float>(index)});
        }
    }
}
