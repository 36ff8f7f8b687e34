/*
 * Mirrors the blender's progress every frame: blend time over duration becomes the fill's width,
 * and the BLENDING_ENOUGH state shows the pulsing let-go sign.
 */
#include "cooking/appliances/blender_meter.h"

#include "cooking/appliances/blender_base.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void BlenderMeter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Blender", m_Blender);
    fields.Add("m_Fill", m_Fill, Required);
    fields.Add("m_LetGo", m_LetGo, Required);
}

void BlenderMeter::OnStart() {
    if (!m_Blender) {
        m_Blender = Owner().GetComponent<BlenderBase>();
    }
    m_LetGoScale = m_LetGo->GetTransform().LocalScale();
    // Hiding also writes the sign's scale, so the original must be stored first.
    ShowLetGo(false);
}

void BlenderMeter::OnUpdate() {
    if (!m_Blender) {
        return;
    }
    const float duration = m_Blender->BlendDuration();
    // A zero duration shows an empty strip instead of dividing by it; 3.5 of 7 seconds fills half.
    ShowFill(duration > 0.0f ? std::clamp(m_Blender->BlendTimer() / duration, 0.0f, 1.0f) : 0.0f);
    ShowLetGo(m_Blender->CurrentState() == BlenderBase::eState::BLENDING_ENOUGH);
}

void BlenderMeter::ShowFill(float ratio) {
    Transform& fill = m_Fill->GetTransform();
    const Vector3 scale = fill.LocalScale();
    fill.SetLocalScale({ratio, scale.y, scale.z});
}

void BlenderMeter::ShowLetGo(bool isShown) {
    m_LetGo->SetActive(isShown);
    m_LetGoTime = isShown ? m_LetGoTime + Time::Delta() : 0.0f;
    // Swells between 1 and 1.18 times.
    const float swell = 1.0f + LET_GO_PULSE_SCALE * std::abs(std::sin(LET_GO_PULSE_SPEED * m_LetGoTime));
    m_LetGo->GetTransform().SetLocalScale(m_LetGoScale * swell);
}
