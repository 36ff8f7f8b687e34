/*
 * Moves or scales an object while the button beside it is pressed. The base effect subscribes its
 * four virtual handlers to the button's response events at creation and removes them at
 * destruction; derived effects override the handlers. The scale effect sends cancel and fire
 * through OnButtonUp, so one override of that method restores the object however the press ends.
 */
#include "input_ui/scene_ui/ui_button_effects.h"

#include "core/timing/delay_call.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "input_ui/scene_ui/ui_button.h"

namespace Orvik::UIComponents::Effects {

void UIButtonEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ObjectToEffect", m_ObjectToEffect);
}

void UIButtonEffect::OnCreate() {
    if (!m_ObjectToEffect) {
        m_ObjectToEffect = Owner();
    }
    // The events are plain members of the button, so subscribing works whether or not the button's
    // own OnCreate has run.
    m_Button = GetComponent<UIButton>();
    if (!m_Button) {
        Log::Error("{}: a button effect needs a UIButton on its object", Owner().Path());
        return;
    }
    m_Button->ButtonCancelResponse.Add(this, &UIButtonEffect::OnButtonCancel);
    m_Button->ButtonDownResponse.Add(this, &UIButtonEffect::OnButtonDown);
    m_Button->ButtonFiredResponse.Add(this, &UIButtonEffect::OnButtonFire);
    m_Button->ButtonUpResponse.Add(this, &UIButtonEffect::OnButtonUp);
}

void UIButtonEffect::OnDestroy() {
    if (m_Button) {
        m_Button->ButtonCancelResponse.RemoveAll(this);
        m_Button->ButtonDownResponse.RemoveAll(this);
        m_Button->ButtonFiredResponse.RemoveAll(this);
        m_Button->ButtonUpResponse.RemoveAll(this);
    }
}

void UIButtonScaleEffect::Describe(Fields& fields) {
    UIButtonEffect::Describe(fields);
    fields.Add("m_DownScale", m_DownScale);
    fields.Add("m_UseScaleByFactor", m_UseScaleByFactor);
    fields.Add("m_ScaleByFactor", m_ScaleByFactor);
}

void UIButtonScaleEffect::OnCreate() {
    // The base call comes first because it fills in m_ObjectToEffect, which the next line uses.
    UIButtonEffect::OnCreate();
    m_InitialScale = m_ObjectToEffect->GetTransform().LocalScale();
    if (m_UseScaleByFactor) {
        // Replaces any m_DownScale from content. An initial scale of 2 with a factor of 0.9 gives
        // 1.8.
        m_DownScale = m_InitialScale * m_ScaleByFactor;
    }
}

void UIButtonScaleEffect::OnButtonDown() {
    m_ObjectToEffect->GetTransform().SetLocalScale(m_DownScale);
}

void UIButtonScaleEffect::OnButtonUp() {
    m_ObjectToEffect->GetTransform().SetLocalScale(m_InitialScale);
}

void UIButtonScaleAndOffsetEffect::Describe(Fields& fields) {
    UIButtonScaleEffect::Describe(fields);
    fields.Add("m_Offset", m_Offset);
    fields.Add("m_SetupTiming", m_SetupTiming);
}

void UIButtonScaleAndOffsetEffect::OnCreate() {
    UIButtonScaleEffect::OnCreate();
    if (m_SetupTiming == eSetupTiming::AWAKE) {
        TakeRestPosition();
    }
}

void UIButtonScaleAndOffsetEffect::OnStart() {
    if (m_SetupTiming == eSetupTiming::START) {
        TakeRestPosition();
    } else if (m_SetupTiming == eSetupTiming::LATE_START) {
        // Waits one more frame, for objects whose position is still being set during the first.
        DelayCall::ByOneFrame({this, &UIButtonScaleAndOffsetEffect::TakeRestPosition});
    }
}

void UIButtonScaleAndOffsetEffect::TakeRestPosition() {
    // This may run a frame after it was asked for, so the object is tested again.
    if (m_ObjectToEffect) {
        m_InitialPosition = m_ObjectToEffect->GetTransform().LocalPosition();
    }
}

void UIButtonScaleAndOffsetEffect::OnButtonDown() {
    // Counted from the rest position, so repeated down events do not drift: rest x = 10 with an
    // offset of 3 gives 13 each time.
    m_ObjectToEffect->GetTransform().SetLocalPosition(m_InitialPosition + m_Offset);
    UIButtonScaleEffect::OnButtonDown();
}

void UIButtonScaleAndOffsetEffect::OnButtonUp() {
    m_ObjectToEffect->GetTransform().SetLocalPosition(m_InitialPosition);
    UIButtonScaleEffect::OnButtonUp();
}

} // namespace Orvik::UIComponents::Effects
