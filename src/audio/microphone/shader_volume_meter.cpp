/*
 * Draws a level by setting the heights between which a material is filled. ResetBounds sets both
 * edges at the low mark, an empty meter; UpdateMeter then moves only the upper one.
 */
#include "audio/microphone/shader_volume_meter.h"

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

void ShaderVolumeMeter::Describe(Fields& fields) {
    GenericVolumeMeter::Describe(fields);
    fields.Add("m_Min", m_Min, Required);
    fields.Add("m_Max", m_Max, Required);
    fields.Add("m_MaxThreshold", m_MaxThreshold);
}

void ShaderVolumeMeter::UpdateMeter(float volume) {
    if (Material* material = FillMaterial()) {
        const float fill = Math::InverseLerp(0.0f, m_MaxThreshold, volume);
        // With marks at heights 2 and 6 and a threshold of 1, a level of 0.25 fills up to 3.
        material->SetFloat("_PositionMax", Math::Lerp(m_Min->Position().y, m_Max->Position().y, fill));
    }
}

void ShaderVolumeMeter::ResetBounds() {
    if (Material* material = FillMaterial()) {
        material->SetFloat("_PositionMin", m_Min->Position().y);
        material->SetFloat("_PositionMax", m_Min->Position().y);
    }
}

// Null without a renderer, which both callers check.
Material* ShaderVolumeMeter::FillMaterial() const {
    auto* renderer = GetComponent<Renderer>();
    return renderer != nullptr ? renderer->OwnMaterial() : nullptr;
}
