#pragma once

#include "input_ui/canvas/navigation/navigation_group.h"

namespace OrvikStudios::OrvikUI {

/// The controller links of the standard dialog: its buttons among themselves, and the close button above them.
class DialogNavigationLayout : public NavigationLayout {
public:
    void Describe(Fields& fields) override;

    void UpdateNavigationLinks() override;

protected:
    void OnStart() override;

private:
    Ref<NavigationGroup> m_ButtonNavigationGroup;
    Ref<Selectable> m_CloseButton;
};

} // namespace OrvikStudios::OrvikUI
