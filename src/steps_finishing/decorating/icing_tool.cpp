/*
 * Gives the icing tools their colour and their squeezing movement. A colour change tints the
 * tool's parts at once, and each touch move advances the press by the frame's time, so the part
 * rests where it is when the finger stops.
 */
#include "steps_finishing/decorating/icing_tool.h"

#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

#include <glm/common.hpp>

void IcingTool::Describe(Fields& fields) {
    RevealingTool::Describe(fields);
    fields.Add("m_IcingTool", m_IcingTool);
    fields.Add("m_BrushColor", m_BrushColor);
    fields.Add("m_TintedParts", m_TintedParts);
}

void IcingTool::SetBrushColor(const Color& color, bool isSwapProgressive) {
    m_BrushColor = color;
    for (SpriteRenderer* part : m_TintedParts) {
        if (part != nullptr) {
            part->SetTint(color);
        }
    }
}

void IcingPressTool::Describe(Fields& fields) {
    IcingTool::Describe(fields);
    fields.Add("m_ObjectToMove", m_ObjectToMove, Required);
    fields.Add("m_PressedPosition", m_PressedPosition, Required);
    fields.Add("m_UnpressedPosition", m_UnpressedPosition, Required);
    fields.Add("m_AnimationPressSpeed", m_AnimationPressSpeed);
    fields.Add("m_AnimationUnpressSpeed", m_AnimationUnpressSpeed);
    fields.Add("m_Pressing", m_Pressing);
    fields.Add("m_AnimationRatio", m_AnimationRatio);
}

void IcingPressTool::OnTouchMoved(const TouchEvent& evt) {
    IcingTool::OnTouchMoved(evt);
    PlayAnimation();
}

void IcingPressTool::PlayAnimation() {
    if (m_Pressing) {
        // At speed 1 a full press takes one second of movement, and at speed 4 the release takes a
        // quarter of one.
        m_AnimationRatio += m_AnimationPressSpeed * Time::Delta();
        if (m_AnimationRatio >= 1.0f) {
            m_Pressing = false;
        }
    } else {
        m_AnimationRatio -= m_AnimationUnpressSpeed * Time::Delta();
        if (m_AnimationRatio <= 0.0f) {
            m_Pressing = true;
        }
    }
    // The ratio can overshoot: 0.95 plus 0.1 gives 1.05, which turns the direction round. Only the
    // position is clamped, so the release starts from 1.05.
    const float ratio = glm::clamp(m_AnimationRatio, 0.0f, 1.0f);
    m_ObjectToMove->SetPosition(glm::mix(m_UnpressedPosition->Position(), m_PressedPosition->Position(), ratio));
}

void LumaGalaIcingPressTool::Describe(Fields& fields) {
    IcingPressTool::Describe(fields);
    fields.Add("m_CancelPreviousTouches", m_CancelPreviousTouches);
}

void LumaGalaIcingPressTool::OnStart() {
    IcingPressTool::OnStart();
    if (TouchableComponent* touch = TouchComponent()) {
        // The handler gets its own copy at start, so changing the field later has no effect on it.
        touch->getTouchHandler().m_CancelPreviousTouches = m_CancelPreviousTouches;
    }
}
