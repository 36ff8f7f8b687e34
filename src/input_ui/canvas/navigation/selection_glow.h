#pragma once

#include "engine/scene/component.h"

class EventSystem;
class Graphic;
class RectTransform;

namespace OrvikStudios::OrvikUI {

/// A glow that stands behind the control the arrow keys have chosen, so that a child sees which one the confirm key
/// will press. It follows its screen's selection, and hides while another screen's event system has the keys.
class SelectionGlow : public Component {
public:
    void Describe(Fields& fields) override;

    /// The control the glow stands behind now; null while it is hidden.
    [[nodiscard]] const RectTransform* Target() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    [[nodiscard]] RectTransform* FindTarget() const;
    void StandBehind(const RectTransform& target);
    void Breathe();

    /// The one at the top of the glow's tree unless content names another.
    Ref<EventSystem> m_EventSystem;
    /// How much larger than the control the glow is drawn.
    float m_Spread = 1.4f;
    /// The most by which it is larger, in its canvas's units, however large the control.
    float m_MostGrowth = 100.0f;
    /// How far behind the control, towards the board it stands on.
    float m_Depth = 0.04f;
    float m_PulseSeconds = 1.2f;
    float m_LowestAlpha = 0.6f;
    Ref<Graphic> m_Graphic;
    Ref<RectTransform> m_Rect;
    Ref<RectTransform> m_Target;
};

} // namespace OrvikStudios::OrvikUI
