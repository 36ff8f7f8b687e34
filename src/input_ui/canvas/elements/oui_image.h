#pragma once

#include "engine/ui/ui_image.h"
#include "input_ui/canvas/oui_style.h"

namespace OrvikStudios::OrvikUI {

/// The kit's image.
class OUIImage : public UIImage {
public:
    /// A sprite over the whole texture, one pixel a unit; none changes nothing.
    void SetTexture(const std::shared_ptr<Texture>& texture);
};

/// An image that draws with the grayscale material of its screen's style.
class OUIGrayscaleImage : public OUIImage, public IOUIStylable {
public:
    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;
};

/// The draggable knob of a slider.
class OUISliderHandle : public OUIImage {};

} // namespace OrvikStudios::OrvikUI
