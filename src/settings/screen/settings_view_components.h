#pragma once

#include "engine/scene/component.h"
#include "flow/views/view_component.h"

class RectTransform;
class VerticalLayoutGroup;

namespace OrvikStudios::OrvikUI {
class OUIText;
}

namespace OrvikStudios::Settings {

/// Kept for screens laid out around a notch; this game's screens have none, so it takes itself away.
class SettingsNotchDodger : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<VerticalLayoutGroup> m_LayoutGroup;
};

/// A label that only the maker's test builds show; it hides itself.
class SwrveSandboxText : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<OrvikUI::OUIText> m_Text;
};

/// Keeps the advertisements row hidden whenever the screen comes back to the front.
class AdvertisementsSectionViewComponent : public ViewComponent {
public:
    void Describe(Fields& fields) override;
    void OnFocusGain() override;

private:
    Ref<RectTransform> m_SectionContainer;
};

} // namespace OrvikStudios::Settings
