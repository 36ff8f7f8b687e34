/*
 * Drives renderer colours and a transform's local position from stored fields. ColorAnimation
 * pushes one colour to its renderers in every late update, so a colour set on them elsewhere does
 * not last. SinBounce takes its rest position at creation and then adds a sine offset to it,
 * holding still during the pause.
 */
#include "flow/animation/components/property_drivers.h"

#include "core/pause/pause_manager.h"
#include "engine/math/math.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/effects/renderer_color.h"

void ColorAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Renderer", m_Renderer);
    fields.Add("m_Renderers", m_Renderers);
    fields.Add("m_Color", m_Color);
}

void ColorAnimation::OnLateUpdate() {
    RendererColor::Set(m_Renderer, m_Color);
    for (const Ref<Renderer>& renderer : m_Renderers) {
        RendererColor::Set(renderer, m_Color);
    }
}

void SinBounce::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Transform", m_Transform);
    fields.Add("m_BounceMaxHeight", m_BounceMaxHeight);
    fields.Add("m_Direction", m_Direction);
    fields.Add("m_RandomOffset", m_RandomOffset);
    fields.Add("m_Offset", m_Offset);
}

void SinBounce::OnCreate() {
    if (!m_Transform) {
        m_Transform = GetTransform();
    }
    if (m_RandomOffset) {
        m_Offset = Random::Range(0.0f, MAX_RANDOM_PHASE);
    }
    // Read once. OnUpdate always starts from it, so a local position set from outside is
    // overwritten at the next update.
    m_InitialPosition = m_Transform->LocalPosition();
}

void SinBounce::OnUpdate() {
    if (m_Transform && !PauseManager::IsPaused()) {
        m_Transform->SetLocalPosition(m_InitialPosition + m_BounceMaxHeight * GetOffset());
    }
}

float SinBounce::GetOffset() const {
    const float sine = GetSinValue();
    if (m_Direction == eDirection::BOTH) {
        return sine;
    }
    return m_Direction == eDirection::UP ? std::abs(sine) : -std::abs(sine);
}

float SinBounce::GetSinValue() const {
    // Half a turn per second: with m_Offset 0 the sine is 1 at 0.5 s and -1 at 1.5 s. UP turns the
    // latter into 1 as well, and so peaks once a second.
    return std::sin(Math::PI * Time::Now() + m_Offset);
}
