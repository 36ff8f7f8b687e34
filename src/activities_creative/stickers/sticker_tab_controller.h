#pragma once

#include "input_ui/scene_ui/panels/ui_panel.h"

class ScrollItemController;
class StickerTab;

/// The strip of sticker tabs over one tray. The selected tab lies in front and fills the tray; firing it again
/// slides the strip out of the way or back.
class StickerTabController : public UIPanel {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void SelectTab(StickerTab& tab);

    [[nodiscard]] StickerTab* SelectedTab() const { return m_SelectedTab; }
    /// The front-most first.
    [[nodiscard]] const std::vector<Ref<StickerTab>>& Tabs() const { return m_Tabs; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void PutFirst(StickerTab& tab);
    void ReorderTabs();

    Ref<ScrollItemController> m_ScrollItemController;
    float m_DepthBetweenTabs = 1.0f;
    std::vector<Ref<StickerTab>> m_Tabs;
    Ref<StickerTab> m_SelectedTab;
};
