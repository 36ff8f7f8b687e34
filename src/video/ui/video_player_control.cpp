/*
 * Fades the film screen's controls in and out and turns raw button and slider input into plain
 * events. The button and slider classes share the fader of their base class, hook their handlers
 * to the input widget in OnEnable and unhook them in OnDisable. A button swaps its picture on
 * press, release and deselection, but raises its own event on release alone. A slider passes on
 * drags and values, while values set from code go in silently.
 */
#include "video/ui/video_player_control.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/elements/graphic_fader.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/toggles/oui_slider.h"

namespace OrvikStudios::Videos::UI {

using OrvikUI::IOUIButton;

void VideoPlayerControl::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_GraphicFader", m_GraphicFader);
}

// Keeps no state of its own: two calls with the same value reach the fader twice.
void VideoPlayerControl::SetIsEnabled(bool isEnabled) {
    if (!m_GraphicFader) {
        return;
    }
    if (isEnabled) {
        m_GraphicFader->FadeIn();
    } else {
        m_GraphicFader->FadeOut();
    }
}

void VideoPlayerButton::Describe(Fields& fields) {
    VideoPlayerControl::Describe(fields);
    // OnEnable and the handlers use m_Button without a null check, so the field has to be filled;
    // the two sprites may stay empty.
    fields.Add("m_Button", m_Button, Required);
    fields.Add("m_IdleSprite", m_IdleSprite);
    fields.Add("m_PressedSprite", m_PressedSprite);
}

// Every handler added here needs its match in OnDisable, with the same object and method, or a
// disabled control would go on reacting.
void VideoPlayerButton::OnEnable() {
    m_Button->AddPressed({this, &VideoPlayerButton::OnButtonPressed});
    m_Button->AddReleased({this, &VideoPlayerButton::OnButtonReleased});
    m_Button->AddDeselected({this, &VideoPlayerButton::OnButtonDeselected});
}

void VideoPlayerButton::OnDisable() {
    m_Button->RemovePressed({this, &VideoPlayerButton::OnButtonPressed});
    m_Button->RemoveReleased({this, &VideoPlayerButton::OnButtonReleased});
    m_Button->RemoveDeselected({this, &VideoPlayerButton::OnButtonDeselected});
}

void VideoPlayerButton::SetIdleSprite(const Sprite& sprite) {
    if (!sprite) {
        return;
    }
    // A button whose target graphic is no UIImage cannot show a sprite, so the new one is not even
    // stored.
    if (dynamic_cast<UIImage*>(m_Button->TargetGraphic()) == nullptr) {
        return;
    }
    m_IdleSprite = sprite;
    // Takes effect at once, even while the button is held down.
    ShowSprite(sprite);
}

// Only stored: the sprite appears at the next press. An empty sprite keeps the previous one.
void VideoPlayerButton::SetPressedSprite(const Sprite& sprite) {
    if (!sprite) {
        return;
    }
    m_PressedSprite = sprite;
}

void VideoPlayerButton::OnButtonPressed(IOUIButton& button) {
    if (m_PressedSprite) {
        ShowSprite(m_PressedSprite);
    }
}

// The listeners run last and may call SetIdleSprite, whose picture then stays on the button.
void VideoPlayerButton::OnButtonReleased(IOUIButton& button) {
    // The release may change the looks (the pause button turns into play), so the idle look goes back first.
    if (m_IdleSprite) {
        ShowSprite(m_IdleSprite);
    }
    m_Released.Raise();
}

// Restores the idle look of a button that loses its selection, without raising m_Released, so no
// action follows.
void VideoPlayerButton::OnButtonDeselected(IOUIButton& button) {
    if (m_IdleSprite) {
        ShowSprite(m_IdleSprite);
    }
}

// Asks for the target graphic on each call instead of caching it; a graphic of another type is
// left as it is.
void VideoPlayerButton::ShowSprite(const Sprite& sprite) {
    if (auto* image = dynamic_cast<UIImage*>(m_Button->TargetGraphic())) {
        image->SetSprite(sprite);
    }
}

void VideoPlayerSlider::Describe(Fields& fields) {
    VideoPlayerControl::Describe(fields);
    fields.Add("m_Slider", m_Slider, Required);
}

// Ties the three slider callbacks to this object; OnDisable has to undo the same three.
void VideoPlayerSlider::OnEnable() {
    m_Slider->AddValueUpdated({this, &VideoPlayerSlider::OnSliderValueUpdated});
    m_Slider->AddDragStarted({this, &VideoPlayerSlider::OnSliderDragStarted});
    m_Slider->AddDragEnded({this, &VideoPlayerSlider::OnSliderDragEnded});
}

void VideoPlayerSlider::OnDisable() {
    m_Slider->RemoveValueUpdated({this, &VideoPlayerSlider::OnSliderValueUpdated});
    m_Slider->RemoveDragStarted({this, &VideoPlayerSlider::OnSliderDragStarted});
    m_Slider->RemoveDragEnded({this, &VideoPlayerSlider::OnSliderDragEnded});
}

float VideoPlayerSlider::Value() const {
    return m_Slider->Value();
}

void VideoPlayerSlider::SetValue(float value) {
    // The film's own progress is no choice of the child's: only a drag reports values.
    m_Slider->SetValueWithoutNotify(value);
}

void VideoPlayerSlider::SetHandleSprite(const Sprite& sprite) {
    m_Slider->SetHandleImage(sprite);
}

void VideoPlayerSlider::SetBackgroundSprite(const Sprite& sprite) {
    m_Slider->SetBackgroundImage(sprite);
}

void VideoPlayerSlider::SetFillSprite(const Sprite& sprite) {
    m_Slider->SetFillImage(sprite);
}

// The pointer data is dropped here: listeners learn that a drag began, not where.
void VideoPlayerSlider::OnSliderDragStarted(const PointerEventData& data) {
    m_DragStarted.Raise();
}

void VideoPlayerSlider::OnSliderDragEnded(const PointerEventData& data) {
    m_DragEnded.Raise();
}

// Reached by the slider's own notifications; SetValue goes round it, so moving the handle from
// code does not come back as a request to seek.
void VideoPlayerSlider::OnSliderValueUpdated(float value) {
    m_ValueUpdated.Raise(value);
}

} // namespace OrvikStudios::Videos::UI
