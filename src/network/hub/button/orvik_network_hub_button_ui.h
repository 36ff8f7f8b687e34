#pragma once

#include <cstdint>

#include "core/display/scale_by_device_screen_size.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/scene_ui/ui_button.h"

namespace Orvik::OrvikNetwork::Hub::Button {

class OrvikNetworkHubButton;

/// The tap button: a tap opens the hub, unless the ad facade is already about to show an ad.
class OrvikNetworkHubButtonUI : public UIButton {
public:
    void OnButtonFire() override;
};

/// Slides the button in and out along one axis and reports each step as a button status.
class OrvikNetworkHubButtonUIPanel : public UIPanel {
public:
    enum class eSlideAxis : int32_t { HORIZONTAL = 0, VERTICAL = 1 };

    void Describe(Fields& fields) override;

    void Show(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false) override;
    void Hide(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false) override;
    using UIPanel::Hide;
    void HideImmediate(bool stopAnimation = false) override;

    [[nodiscard]] eSlideAxis SlideAxis() const { return m_CustomSlideAxis; }
    [[nodiscard]] Vector3 HiddenPositionDiff() const { return m_HiddenPositionDiff; }
    void SetHiddenPositionDiff(Vector3 difference) { m_HiddenPositionDiff = difference; }

protected:
    void InterpolationCompleteDelegate(SceneObject& animatedObject) override;

private:
    eSlideAxis m_CustomSlideAxis = eSlideAxis::HORIZONTAL;
    Ref<OrvikNetworkHubButton> m_OrvikNetworkHubButton;
};

/// Keeps the button in its corner of the screen: the container is moved by half the button's size.
class OrvikNetworkHubButtonUIAnchorScale : public ScaleByDeviceScreenSize {
public:
    enum class eScreenPosition : int32_t {
        TOP_LEFT = 0,
        TOP_RIGHT = 1,
        BOTTOM_RIGHT = 2,
        BOTTOM_LEFT = 3,
        RIGHT_EDGE = 4,
        LEFT_EDGE = 5,
        TOP_EDGE = 6,
        BOTTOM_EDGE = 7,
    };

    void Describe(Fields& fields) override;
    void UpdateScale() override;

private:
    void PlaceAnchorPoint();

    eScreenPosition m_ScreenPosition = eScreenPosition::BOTTOM_LEFT;
    Ref<Transform> m_OrvikNetworkHubButtonContainer;
    Ref<Transform> m_OrvikNetworkHubButtonTransform;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
