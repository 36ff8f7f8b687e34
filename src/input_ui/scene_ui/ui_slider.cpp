/*
 * Maps a thumb's place between two bounds to a value. Touches, the two optional nudge buttons and
 * SetCurrentValue all end in SetRatio, which clamps the ratio, derives the value, places the thumb
 * and notifies observers. The bounds are read once, at creation, in the slider's own local space,
 * so the slider may move as a whole, but bounds moved within it later go unnoticed.
 */
#include "input_ui/scene_ui/ui_slider.h"

#include "core/display/i_camera_registry.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "input_ui/scene_ui/ui_button.h"

void UISlider::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_MinButton", m_MinButton);
    fields.Add("m_MinBound", m_MinBound, Required);
    fields.Add("m_MinValue", m_MinValue);
    fields.Add("m_MaxButton", m_MaxButton);
    fields.Add("m_MaxBound", m_MaxBound, Required);
    fields.Add("m_MaxValue", m_MaxValue);
    fields.Add("m_ValueVelocity", m_ValueVelocity);
    fields.Add("m_Slider", m_Slider, Required);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowsTouches", m_SwallowsTouches);
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_InitialRatio", m_InitialRatio);
    fields.Add("m_IsHorizontal", m_IsHorizontal);
    fields.Add("m_UseMultiTouches", m_UseMultiTouches);
}

void UISlider::OnCreate() {
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, m_SwallowsTouches);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_UseMultiTouches;
    if (!m_Camera) {
        m_Camera = ICameraRegistry::Instance().GUICamera();
    }
    // The nudge buttons work as a pair; with one missing, neither is connected.
    if (m_MinButton && m_MaxButton) {
        NudgeWith(*m_MinButton, -1.0f);
        NudgeWith(*m_MaxButton, 1.0f);
    }

    m_MinLocalPosition = GetTransform().PointToLocal(m_MinBound->Position());
    m_MaxLocalPosition = GetTransform().PointToLocal(m_MaxBound->Position());
    m_DistanceBetweenMinMax = std::abs(m_MaxLocalPosition[Axis()] - m_MinLocalPosition[Axis()]);
    // Has to come after the bounds are read, since it places the thumb between them. It also
    // notifies observers during creation.
    SetRatio(m_InitialRatio);
}

void UISlider::OnDestroy() {
    SubjectObserver::OnDestroy();
    m_TouchableComponent = nullptr;
}

void UISlider::NudgeWith(UIButton& button, float direction) {
    button.ButtonDownResponse.Add(
        this, [this, direction] { SetRatio(m_Ratio + direction * m_ValueVelocity * Time::Delta()); });
    m_SubjectsList.emplace_back(button);
}

void UISlider::SetRatio(float ratio) {
    // Clamping here covers every caller, so a touch beyond either end rests at that end.
    m_Ratio = Math::Clamp01(ratio);
    m_CurrentValue = Math::Lerp(m_MinValue, m_MaxValue, m_Ratio);

    // The thumb keeps its depth and sits at zero across the sliding axis.
    Vector3 thumb(0.0f, 0.0f, m_Slider->LocalPosition().z);
    thumb[Axis()] = Math::Lerp(m_MinLocalPosition[Axis()], m_MaxLocalPosition[Axis()], m_Ratio);
    m_Slider->SetPosition(GetTransform().PointToWorld(thumb));
    NotifyObservers(m_CurrentValue);
}

void UISlider::SetCurrentValue(float value) {
    // With a range of 10 to 30, a value of 15 becomes a ratio of 0.25.
    SetRatio(Math::InverseLerp(m_MinValue, m_MaxValue, value));
}

bool UISlider::OnTouchBegan(const TouchEvent& event) {
    UpdateRatio(event);
    return true;
}

void UISlider::UpdateRatio(const TouchEvent& event) {
    const Vector3 local = GetTransform().PointToLocal(m_Camera->ScreenToWorld(event.position));
    // With bounds at -50 and 50 the distance is 100, and a touch at local 25 gives 75 / 100 =
    // 0.75.
    SetRatio(Math::InverseLerp(0.0f, m_DistanceBetweenMinMax, local[Axis()] - m_MinLocalPosition[Axis()]));
}
