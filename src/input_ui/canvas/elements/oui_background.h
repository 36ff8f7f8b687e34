#pragma once

#include "engine/scene/component.h"
#include "input_ui/canvas/oui_button.h"

namespace OrvikStudios::OrvikUI {

class OUIImage;

/// Colours the image beside it with the style's background colour; switched off, it hides the image.
class OUIBackground : public Component, public IOUIStylable, public IOUIElement {
public:
    void Describe(Fields& fields) override;

    /// None is ignored.
    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;
    void LoadColorFromStyle(const std::shared_ptr<OUIStyleResource>& style);
    void SetImageEnabled(bool isEnabled);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<OUIStyleResource> m_Style;
    Ref<OUIImage> m_Image;
};

} // namespace OrvikStudios::OrvikUI
