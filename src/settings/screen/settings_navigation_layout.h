#pragma once

#include "input_ui/canvas/navigation/navigation_group.h"

namespace OrvikStudios::OrvikUI {
class OUIExpandableLayoutElement;
}

namespace OrvikStudios::Settings {

/// Links the rows of the settings screen for a controller: each group to its neighbours in the list, the sides to
/// two fixed controls. Rebuilt whenever a row opens or closes.
class OrvikSettingsNavigationLayout : public OrvikUI::NavigationLayout {
public:
    void Describe(Fields& fields) override;

    void UpdateNavigationLinks() override;
    void Initialize(OrvikUI::CanvasElementEvents* canvasElementEvents) override;
    [[nodiscard]] const std::vector<Ref<OrvikUI::NavigationGroup>>& ActiveNavigationGroups() const {
        return m_ActiveNavigationGroups;
    }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void LinkGroup(size_t place);

    std::vector<Ref<OrvikUI::NavigationGroup>> m_NavigationGroups;
    std::vector<Ref<OrvikUI::NavigationGroup>> m_ActiveNavigationGroups;
    Ref<Selectable> m_LeftNavigationSelectable;
    Ref<Selectable> m_RightNavigationSelectable;
    std::vector<Ref<OrvikUI::OUIExpandableLayoutElement>> m_ExpandleElements;
    Ref<OrvikUI::CanvasElementEvents> m_Events;
};

} // namespace OrvikStudios::Settings
