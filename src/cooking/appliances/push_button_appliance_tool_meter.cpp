/*
 * Places a needle and the top of a clipped fill at a point between two anchors. A new ratio is
 * stored first and then drawn, and both anchors are read again on each update, so moved anchors
 * count from the next ratio on.
 */
#include "cooking/appliances/push_button_appliance_tool_meter.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

void PushButtonApplianceToolMeter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Orientation", m_Orientation);
    fields.Add("m_FillRenderer", m_FillRenderer, Required);
    fields.Add("m_Needle", m_Needle, Required);
    fields.Add("m_MaxAnchor", m_MaxAnchor, Required);
    fields.Add("m_MinAnchor", m_MinAnchor, Required);
    fields.Add("m_CompletionRatio", m_CompletionRatio);
}

void PushButtonApplianceToolMeter::SetCompletionRatio(float ratio) {
    m_CompletionRatio = ratio;
    UpdateVisuals();
}

// Reads the one coordinate the orientation uses. A missing anchor logs a warning under the given
// name and counts as 0, so the update still runs to its end.
float PushButtonApplianceToolMeter::AnchorCoordinate(const Ref<Transform>& anchor, std::string_view name) const {
    if (!anchor) {
        Log::Warning("{}: {} is null.", Owner().Path(), name);
        return 0.0f;
    }
    const Vector3 position = anchor->Position();
    return m_Orientation == eOrientation::VERTICAL ? position.y : position.x;
}

void PushButtonApplianceToolMeter::UpdateVisuals() {
    const float min = AnchorCoordinate(m_MinAnchor, "m_MinAnchor");
    const float max = AnchorCoordinate(m_MaxAnchor, "m_MaxAnchor");
    // The ratio is not clamped: with anchors at 2 and 6, 0.25 gives 3, while 1.5 gives 8, past the
    // upper anchor.
    const float current = min + m_CompletionRatio * (max - min);
    Material* material = m_FillRenderer->OwnMaterial();
    if (material && material->HasProperty(CLIP_SHADER_BOTTOM_PROPERTY_NAME) &&
        material->HasProperty(CLIP_SHADER_TOP_PROPERTY_NAME)) {
        material->SetFloat(CLIP_SHADER_BOTTOM_PROPERTY_NAME, min);
        material->SetFloat(CLIP_SHADER_TOP_PROPERTY_NAME, current);
    }
    // Starting from the present position keeps the needle's other two coordinates, as the
    // conditional below writes to just one of them.
    Vector3 position = m_Needle->Position();
    (m_Orientation == eOrientation::VERTICAL ? position.y : position.x) = current;
    m_Needle->SetPosition(position);
}
