/*
 * Declares a component that holds a completion ratio and redraws its needle and fill whenever the
 * ratio is set.
 */
#pragma once

#include "engine/scene/component.h"

class MeshRenderer;
class Transform;

/// A needle and a fill that show a ratio between two anchors.
class PushButtonApplianceToolMeter : public Component {
public:
    static constexpr std::string_view CLIP_SHADER_BOTTOM_PROPERTY_NAME = "_PositionBottom";
    static constexpr std::string_view CLIP_SHADER_TOP_PROPERTY_NAME = "_PositionTop";

    enum class eOrientation { HORIZONTAL, VERTICAL };

    [[nodiscard]] float CompletionRatio() const { return m_CompletionRatio; }
    void SetCompletionRatio(float ratio);
    // Goes through the setter so that the needle and fill return to the lower anchor too.
    void Reset() { SetCompletionRatio(0.0f); }

    void Describe(Fields& fields) override;

private:
    void UpdateVisuals();
    [[nodiscard]] float AnchorCoordinate(const Ref<Transform>& anchor, std::string_view name) const;

    eOrientation m_Orientation = eOrientation::VERTICAL;
    Ref<MeshRenderer> m_FillRenderer;
    Ref<Transform> m_Needle;
    Ref<Transform> m_MaxAnchor;
    Ref<Transform> m_MinAnchor;
    // Writing this field directly moves nothing; the visuals follow when SetCompletionRatio runs.
    float m_CompletionRatio = 0.0f;
};
