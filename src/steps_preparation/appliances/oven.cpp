/*
 * Turns the push-button appliance's numbers into what the child sees: filter opacity, smoke
 * opacity, a particle burst and the rise of the mould. The base class owns the state, the timing
 * and m_CompletionRatio; each override here calls it first and then reads those members, so the
 * visuals follow the values the base has just left. The dessert's mould is looked up again at each
 * use, and a dessert without one simply bakes without rising.
 */
#include "steps_preparation/appliances/oven.h"

#include "cooking/bowls/mold.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/scene_helpers/animation_event_listener.h"
#include "steps_preparation/appliances/oven_smoke.h"

void Oven::Describe(Fields& fields) {
    PushButtonApplianceTool::Describe(fields);
    fields.Add("m_BurstParticleSystem", m_BurstParticleSystem);
    fields.Add("m_Filter", m_Filter);
    fields.Add("m_OvenSmoke", m_OvenSmoke);
    fields.Add("m_MinFilterAlpha", m_MinFilterAlpha);
    fields.Add("m_MinSmokeAlpha", m_MinSmokeAlpha);
}

void Oven::Init(RecipeItem* dessert) {
    PushButtonApplianceTool::Init(dessert);
    // The batter was poured in, not copied: its colour reaches the dome as the oven takes the tin.
    if (auto* mold = dessert != nullptr ? dessert->Owner().GetComponent<MoldInOven>() : nullptr) {
        mold->BakeInBatterColor();
    }
    SetBurstParticleSystemActive(false);
    SetFilterAlpha();
}

void Oven::Reset() {
    PushButtonApplianceTool::Reset();
    SetFilterAlpha();
    SetBurstParticleSystemActive(false);
    ResetMold();
}

void Oven::IncreaseCompletion() {
    PushButtonApplianceTool::IncreaseCompletion();
    SetFilterAlpha();
    SetSmokeAlpha();
}

void Oven::DecreaseCompletion() {
    PushButtonApplianceTool::DecreaseCompletion();
    SetFilterAlpha();
    SetSmokeAlpha();
}

void Oven::InitializeApplianceParameters() {
    PushButtonApplianceTool::InitializeApplianceParameters();
}

void Oven::OkStateBehaviour() {
    PushButtonApplianceTool::OkStateBehaviour();
    UpdateMoldRising();
}

void Oven::UpdateMoldRising() {
    // The state is tested after the base behaviour has run, so the mould rises only if the oven is
    // still in OK. The test on the time to win also guards the division below against zero.
    if (m_CurrentState != eState::OK || !m_Dessert || m_TapMechanicTimeToWinOrFail <= 0.0f) {
        return;
    }
    if (auto* mold = m_Dessert->Owner().GetComponent<MoldInOven>()) {
        // The rise is the share of the needed time already spent in the good band: 1.5 s out of 3
        // s gives 0.5.
        mold->UpdateRise(m_TapMechanicTimeSpentInOKState / m_TapMechanicTimeToWinOrFail);
    }
}

void Oven::ResetMold() {
    if (!m_Dessert) {
        return;
    }
    if (auto* mold = m_Dessert->Owner().GetComponent<MoldInOven>()) {
        mold->Reset();
    }
}

void Oven::OnNotify(ISubject& sender, const Boxed& args) {
    PushButtonApplianceTool::OnNotify(sender, args);
    // Tested after the base has handled the notification, so one that brings success no longer
    // sets off a burst.
    if (m_CurrentState == eState::SUCCESS) {
        return;
    }
    // Only the sender's type counts here; the payload is not looked at.
    if (dynamic_cast<AnimationEventListener*>(&sender)) {
        SetBurstParticleSystemActive(true);
    }
}

void Oven::SetFilterAlpha() {
    // The filter, the burst and the smoke are each optional.
    if (!m_Filter) {
        return;
    }
    // Maps the ratio from 0..1 onto minimum..1, so the filter never vanishes entirely: with the
    // default minimum of 0.3, a ratio of 0.5 gives 0.3 + 0.7 * 0.5 = 0.65.
    SetMaterialAlpha(m_Filter->GetMeshRenderer().OwnMaterial(),
                     m_MinFilterAlpha + (1.0f - m_MinFilterAlpha) * m_CompletionRatio);
}

void Oven::SetSmokeAlpha() {
    if (m_OvenSmoke) {
        m_OvenSmoke->SetAlpha(m_MinSmokeAlpha + (1.0f - m_MinSmokeAlpha) * m_CompletionRatio);
    }
}

void Oven::SetMaterialAlpha(Material* material, float alpha) {
    if (!material) {
        Log::Warning("{}: Material is null.", Owner().Path());
        return;
    }
    // The whole colour is read back so that only the alpha changes and the tint stays.
    Color color = material->MainColor();
    color.a = alpha;
    material->SetMainColor(color);
}

void Oven::SetBurstParticleSystemActive(bool isActive) {
    if (!m_BurstParticleSystem) {
        return;
    }
    // Clearing and restarting happen for both values; only the emission flag differs. Passing
    // false therefore also removes particles left over from an earlier burst.
    m_BurstParticleSystem->Clear();
    m_BurstParticleSystem->Play();
    m_BurstParticleSystem->SetEmitting(isActive);
}

void ImprovedOven::InitializeApplianceParameters() {
    // The inherited version is not called, so these constants are the only steps set here. The
    // fail threshold must already hold its final value, because the tap limit below is computed
    // from it once.
    m_CompletionRatioDecrementStep = IMPROVED_DECREMENT_PER_TAP;
    m_CompletionRatioIncrementStep = IMPROVED_INCREMENT_PER_TAP;
    // One tap fills more than the whole good band: a tap stops just short of the fail band, so that tapping on keeps
    // the good band and wins, where it would otherwise fail from anywhere but nearly empty.
    m_TapFillLimit = m_FailStateStartThreshold - TAP_FILL_MARGIN;
}
