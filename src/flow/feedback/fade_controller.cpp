/*
 * Moves one ratio between 0 (faded out) and 1 (faded in) and derives the overlay's colour and the
 * touch blocking from it. The public calls just choose the target; OnUpdate does the moving and
 * reports the end.
 */
#include "flow/feedback/fade_controller.h"

#include "engine/assets/assets.h"
#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/components/property_drivers.h"
#include "input_ui/touch/touch_blocker.h"

FadeController& FadeController::Instance() {
    Ref<FadeController>& instance = PerApp<Ref<FadeController>>::Get();
    if (!instance) {
        const Ref<FadeController> original = Assets::LoadTemplate<FadeController>(FADE_CONTROLLER_TEMPLATE_PATH);
        instance = Instantiate(*original);
    }
    return *instance;
}

bool FadeController::IsInstanceNull() {
    return !PerApp<Ref<FadeController>>::Get();
}

void FadeController::FadeIn() {
    // Disarms a delayed fade-in that is still waiting, so it can't start a second one later.
    m_DelayTimer.m_OnDone = {};
    StartFade(true);
}

void FadeController::FadeOut() {
    StartFade(false);
}

void FadeController::DelayFadeIn() {
    m_DelayTimer.m_OnDone = {this, &FadeController::FadeIn};
    m_DelayTimer.Start();
}

void FadeController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ColorAnimation", m_ColorAnimation, Required);
    fields.Add("m_FadeInColor", m_FadeInColor);
    fields.Add("m_FadeOutColor", m_FadeOutColor);
    fields.Add("m_TouchBlocker", m_TouchBlocker, Required);
}

void FadeController::OnUpdate() {
    m_DelayTimer.Update();
    const bool wasFading = m_FadeRatio != TargetRatio();
    // A full fade takes 0.3 s. One that is turned round at 0.5 takes 0.15 s, as it goes on from
    // the current ratio.
    m_FadeRatio = Math::MoveTowards(m_FadeRatio, TargetRatio(), Time::Delta() / FADE_DURATION);
    m_TouchBlocker->Owner().SetActive(m_FadeRatio > 0.0f && m_FadeRatio < 1.0f);
    m_ColorAnimation->m_Color = Math::Lerp(m_FadeOutColor, m_FadeInColor, m_FadeRatio);
    // The ratio from before the move is needed too, or the callback would run again on each update
    // at rest.
    if (wasFading && m_FadeRatio == TargetRatio()) {
        SetOverlayActive(m_IsFadingIn);
        m_OnFadeCompleted();
    }
}

void FadeController::StartFade(bool isFadingIn) {
    m_IsFadingIn = isFadingIn;
    SetOverlayActive(true);
    // OnUpdate sees no change in this case and would never report, so the end is reported here.
    if (m_FadeRatio == TargetRatio()) {
        m_OnFadeCompleted();
    }
}

void FadeController::SetOverlayActive(bool isActive) {
    m_ColorAnimation->m_Renderer->Owner().SetActive(isActive);
}
