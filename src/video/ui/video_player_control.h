#pragma once

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

struct PointerEventData;

namespace OrvikStudios::OrvikUI {
class GraphicFader;
class IOUIButton;
class OUIButton;
class OUISlider;
} // namespace OrvikStudios::OrvikUI

namespace OrvikStudios::Videos::UI {

/// One of the film screen's controls, shown and hidden by its fader.
class VideoPlayerControl : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fades in or out; nothing without a fader. Not `SetEnabled`, which switches the component itself.
    void SetIsEnabled(bool isEnabled);

protected:
    Ref<OrvikUI::GraphicFader> m_GraphicFader;
};

/// A control that passes on its button's release, and whose looks the film's resource chooses.
class VideoPlayerButton : public VideoPlayerControl {
public:
    void Describe(Fields& fields) override;

    Event<>& Released() { return m_Released; }

    /// Nothing without a button, its image or a sprite.
    void SetIdleSprite(const Sprite& sprite);
    /// Shown while the button is held; nothing without a button or a sprite.
    void SetPressedSprite(const Sprite& sprite);
    [[nodiscard]] OrvikUI::OUIButton* Button() const { return m_Button.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonPressed(OrvikUI::IOUIButton& button);
    void OnButtonReleased(OrvikUI::IOUIButton& button);
    void OnButtonDeselected(OrvikUI::IOUIButton& button);
    void ShowSprite(const Sprite& sprite);

    Ref<OrvikUI::OUIButton> m_Button;
    Event<> m_Released;
    /// The button's idle and held looks.
    Sprite m_IdleSprite;
    Sprite m_PressedSprite;
};

/// The film's position, which the child may drag.
class VideoPlayerSlider : public VideoPlayerControl {
public:
    static constexpr std::string_view DEBUG_TAG = "Videos";

    void Describe(Fields& fields) override;

    Event<>& DragEnded() { return m_DragEnded; }
    Event<>& DragStarted() { return m_DragStarted; }
    Event<float>& ValueUpdated() { return m_ValueUpdated; }

    /// 0 without a slider.
    [[nodiscard]] float Value() const;
    void SetValue(float value);

    void SetHandleSprite(const Sprite& sprite);
    void SetBackgroundSprite(const Sprite& sprite);
    void SetFillSprite(const Sprite& sprite);
    [[nodiscard]] OrvikUI::OUISlider* Slider() const { return m_Slider.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSliderDragStarted(const PointerEventData& data);
    void OnSliderDragEnded(const PointerEventData& data);
    void OnSliderValueUpdated(float value);

    Ref<OrvikUI::OUISlider> m_Slider;
    Event<> m_DragEnded;
    Event<> m_DragStarted;
    Event<float> m_ValueUpdated;
};

} // namespace OrvikStudios::Videos::UI
