/*
 * Keeps a glow graphic behind the selected control and pulses its opacity. The late update looks
 * for the target afresh, shows or hides the graphic to match, and for a target sets position, size
 * and then alpha. The graphic and rectangle are checked once, on creation, and the later steps
 * rely on that. The event system may be set beforehand, or is looked up on start.
 */
#include "input_ui/canvas/navigation/selection_glow.h"

#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <cmath>
#include <numbers>

namespace OrvikStudios::OrvikUI {

void SelectionGlow::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_EventSystem", m_EventSystem);
    fields.Add("m_Spread", m_Spread);
    fields.Add("m_MostGrowth", m_MostGrowth);
    fields.Add("m_Depth", m_Depth);
    fields.Add("m_PulseSeconds", m_PulseSeconds);
    fields.Add("m_LowestAlpha", m_LowestAlpha);
}

const RectTransform* SelectionGlow::Target() const {
    // A target counts only while the glow is showing, so before creation, or with the graphic
    // disabled, the answer is null.
    return m_Graphic && m_Graphic->IsEnabled() ? m_Target.Get() : nullptr;
}

void SelectionGlow::OnCreate() {
    m_Graphic = GetComponent<Graphic>();
    m_Rect = GetComponent<RectTransform>();
    if (!m_Graphic || !m_Rect) {
        throw std::runtime_error("A selection glow needs a graphic and a rectangle on its object");
    }
    // Nothing is chosen until the first arrow key.
    m_Graphic->SetEnabled(false);
}

void SelectionGlow::OnStart() {
    // A screen keeps its event system beside its canvas, at the top of its tree.
    if (!m_EventSystem) {
        m_EventSystem = Owner().Root().GetComponentInChildren<EventSystem>(true);
    }
}

void SelectionGlow::OnLateUpdate() {
    RectTransform* target = FindTarget();
    m_Target = target;
    m_Graphic->SetEnabled(target != nullptr);
    if (target) {
        StandBehind(*target);
        Breathe();
    }
}

RectTransform* SelectionGlow::FindTarget() const {
    // A dialog over this screen takes the keys, and its own glow shows its choice.
    const EventSystem* events = m_EventSystem.Get();
    if (!events || EventSystem::Current() != events) {
        return nullptr;
    }
    SceneObject* selected = events->SelectedObject();
    if (!selected || !selected->IsActiveInHierarchy()) {
        return nullptr;
    }
    const auto* selectable = selected->GetComponent<Selectable>();
    if (!selectable || !selectable->IsInteractable()) {
        return nullptr;
    }
    return selected->GetComponent<RectTransform>();
}

void SelectionGlow::StandBehind(const RectTransform& target) {
    const auto corners = target.WorldCorners();
    const Vector3 lowerLeft = corners[static_cast<int>(RectTransform::eCorner::BOTTOM_LEFT)];
    const Vector3 upperRight = corners[static_cast<int>(RectTransform::eCorner::TOP_RIGHT)];
    // The midpoint of opposite corners is used because the target's own position depends on its
    // pivot, which need not be in the middle.
    Vector3 centre = (lowerLeft + upperRight) * 0.5f;
    centre.z = target.GetTransform().Position().z + m_Depth;
    GetTransform().SetPosition(centre);

    const Vector3 scale = GetTransform().WorldScale();
    const Vector2 worldSize{std::abs(upperRight.x - lowerLeft.x), std::abs(upperRight.y - lowerLeft.y)};
    // A large control, such as a whole row of choices, gets a rim of the same width as a button's, not a flood.
    const Vector2 size{worldSize.x / scale.x, worldSize.y / scale.y};
    // Growth is proportional up to a limit, on each axis by itself. With a spread of 1.2 and a
    // limit of 30, a width of 100 grows by 20, and one of 600 by 30 instead of 120.
    const Vector2 growth = glm::min(size * (m_Spread - 1.0f), Vector2(m_MostGrowth));
    m_Rect->SetSize(size + growth);
}

void SelectionGlow::Breathe() {
    // A period of zero or less turns the pulse off, leaves the alpha as it is, and keeps the
    // division below from a zero divisor.
    if (m_PulseSeconds <= 0.0f) {
        return;
    }
    const float phase = std::fmod(Time::UnscaledNow(), m_PulseSeconds) / m_PulseSeconds;
    // The wave runs from 1 at the start of a period to 0 halfway and back. With a lowest alpha of
    // 0.4, the alpha is 1 at the start, 0.7 after a quarter and 0.4 at the half.
    const float wave = 0.5f + 0.5f * std::cos(phase * 2.0f * std::numbers::pi_v<float>);
    Color color = m_Graphic->GetColor();
    color.a = m_LowestAlpha + (1.0f - m_LowestAlpha) * wave;
    m_Graphic->SetColor(color);
}

} // namespace OrvikStudios::OrvikUI
