#pragma once

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

namespace OrvikStudios::OrvikUI {

class CanvasElementEvents;

namespace NavigationExtensions {

/// The same mode and the same four targets.
[[nodiscard]] Navigation Clone(const Navigation& navigation);

} // namespace NavigationExtensions

/// Links every navigable control below it to its nearest neighbour on each side.
class NavigationGroup : public Component {
public:
    [[nodiscard]] const std::vector<Selectable*>& Selectables() const { return m_Selectables; }

    /// Every control below, inactive ones too, in the order of the tree.
    void UpdateChildSelectables();
    void UpdateNavigationLinks();

protected:
    void OnCreate() override;

private:
    std::vector<Selectable*> m_Selectables;
};

/// The base of a screen's controller links, rebuilt after every layout pass of the element it watches.
class NavigationLayout : public Component {
public:
    virtual void UpdateNavigationLinks() = 0;
    virtual void Initialize(CanvasElementEvents* events);

    void SetupCanvasElementEvents();
    void ClearCanvasElementEvents();

protected:
    void OnDestroy() override;

private:
    Ref<CanvasElementEvents> m_CanvasElementEvents;
};

} // namespace OrvikStudios::OrvikUI
