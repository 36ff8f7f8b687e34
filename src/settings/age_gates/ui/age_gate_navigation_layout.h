#pragma once

#include "input_ui/canvas/navigation/navigation_group.h"

namespace OrvikStudios::AgeGates {

/// Links the gate's controls for a remote: each group among itself, the close button down into the nearest
/// control of each group, and back up to the close button from every control that leads nowhere upwards.
class AgeGateNavigationLayout : public OrvikUI::NavigationLayout {
public:
    void Describe(Fields& fields) override;

    void UpdateNavigationLinks() override;
    void SetCloseButtonNavigation(OrvikUI::NavigationGroup& group);

protected:
    void OnStart() override;

private:
    std::vector<Ref<OrvikUI::NavigationGroup>> m_NavigationGroups;
    Ref<Selectable> m_CloseButton;
};

/// Marks the close button that a remote selects first.
class AutoSelectCloseButton : public Component {};

} // namespace OrvikStudios::AgeGates
