/*
 * Widens a beam of light when shown and narrows it when hidden, with particles and a pulsing glow.
 * Show and Hide set m_IsShowing and deal with particles and timer; OnUpdate then moves the scales
 * a step each frame, so the sprites remain after Hide until they have closed. Scaling and
 * switching on or off are done on each sprite's parent, its holder. Init has to come first, as it
 * closes the beam and measures the height that the upper band needs.
 */
#include "worldmap_inhabitants/booths/beam.h"

#include "core/pause/pause_manager.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"

namespace {

// The two scales differ only in x, so the beam opens and closes sideways at full height.
constexpr Vector3 FULL_BEAM{1.0f, 1.0f, 1.0f};
constexpr Vector3 NO_BEAM{0.0f, 1.0f, 1.0f};

// Each sprite needs a parent, which is dereferenced straight away; the sprite's own scale is left
// untouched.
Transform& HolderOf(const OrvikSprite& sprite) {
    return Ref(sprite.Owner().Parent())->GetTransform();
}

} // namespace

void Beam::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_LowerBackBeam", m_LowerBackBeam, Required);
    fields.Add("m_LowerFrontBeam", m_LowerFrontBeam, Required);
    fields.Add("m_UpperBackBeam", m_UpperBackBeam, Required);
    fields.Add("m_UpperFrontBeam", m_UpperFrontBeam, Required);
    fields.Add("m_UnderGlow", m_UnderGlow, Required);
    fields.Add("m_ParticleSystem", m_ParticleSystem, Required);
    fields.Add("m_Bottom", m_Bottom, Required);
    fields.Add("m_Top", m_Top, Required);
    fields.Add("m_IsShowDuration", m_IsShowDuration);
    fields.Add("m_IsBeamForMiniGame", m_IsBeamForMiniGame);
}

void Beam::Show() {
    m_IsShowing = true;
    m_ParticleSystem->Play(true);
    // The contracting methods switch the beam holders off once closed, so they must be switched on
    // again before they can be seen widening.
    ActivateSprite();
    if (m_IsShowDuration) {
        // Set on each showing because Hide clears it.
        m_ShowTimer.m_OnDone = {this, &Beam::Hide};
        m_ShowTimer.Start(SHOW_TIMER_DURATION);
    }
}

void Beam::Hide() {
    // After an early Hide the timer may still run out, but with no handler it then does nothing.
    m_ShowTimer.m_OnDone = nullptr;
    m_IsShowing = false;
    m_ParticleSystem->Stop(true);
    // The particles vanish at once, while the sprites are still drawing in.
    m_ParticleSystem->Clear(true);
}

void Beam::OnCreate() {
    EntityComponent::OnCreate();
    m_UpperBackBeamRenderer = m_UpperBackBeam->GetComponent<Renderer>();
    m_UpperFrontBeamRenderer = m_UpperFrontBeam->GetComponent<Renderer>();
    m_ShowTimer.SetIsHandlingPauseManager(true);
}

void Beam::OnStart() {
    EntityComponent::OnStart();
    Init();
}

void Beam::OnUpdate() {
    // A pause freezes the scales as well as the show timer.
    if (PauseManager::IsPaused()) {
        return;
    }
    if (m_IsShowing) {
        ExpandLowerBeam();
        ExpandUpperBeam();
        UnderGlow();
    } else {
        ContractLowerBeam();
        ContractUpperBeam();
        StopUnderGlow();
    }
    if (m_IsShowDuration) {
        m_ShowTimer.Update();
    }
}

void Beam::Init() {
    for (const Ref<OrvikSprite>& sprite : {m_LowerBackBeam, m_LowerFrontBeam, m_UpperBackBeam, m_UpperFrontBeam}) {
        Transform& holder = HolderOf(*sprite);
        const Vector3 scale = holder.LocalScale();
        // Only the width is closed; height and depth keep the values they came with.
        holder.SetLocalScale({0.0f, scale.y, scale.z});
    }
    HolderOf(*m_UnderGlow).SetLocalScale(Vector3(0.0f));
    // With top and bottom at the same height the upper band starts out empty.
    SetUpperBand(m_Bottom->Position().y);
    for (Transform* holder : Holders()) {
        holder->Owner().SetActive(false);
    }
    // Measured once. The bottom's position is read anew for each band, so the beam may move, but
    // the distance to the top stays as it was here.
    m_DifferenceTopBottom = m_Top->Position().y - m_Bottom->Position().y;
}

void Beam::ActivateSprite() {
    for (Transform* holder : Holders()) {
        holder->Owner().SetActive(true);
    }
}

void Beam::ExpandLowerBeam() {
    for (const Ref<OrvikSprite>& sprite : {m_LowerBackBeam, m_LowerFrontBeam}) {
        Transform& holder = HolderOf(*sprite);
        // StepScale lands exactly on its target, so a fully open beam has a width of 1 and neither
        // branch touches it.
        if (holder.LocalScale().x < 1.0f) {
            StepScale(holder, FULL_BEAM, m_ExpansionSpeed);
        } else if (holder.LocalScale().x > 1.0f) {
            holder.SetLocalScale(FULL_BEAM);
        }
    }
}

void Beam::ContractLowerBeam() {
    for (const Ref<OrvikSprite>& sprite : {m_LowerBackBeam, m_LowerFrontBeam}) {
        Transform& holder = HolderOf(*sprite);
        if (holder.LocalScale().x > 0.0f) {
            StepScale(holder, NO_BEAM, m_ExpansionSpeed);
        } else if (holder.LocalScale().x < 0.0f) {
            holder.SetLocalScale(NO_BEAM);
        }
    }
    // The back sprite's width decides for both holders.
    if (HolderOf(*m_LowerBackBeam).LocalScale().x <= 0.0f) {
        HolderOf(*m_LowerBackBeam).Owner().SetActive(false);
        HolderOf(*m_LowerFrontBeam).Owner().SetActive(false);
    }
}

void Beam::ExpandUpperBeam() {
    for (const Ref<OrvikSprite>& sprite : {m_UpperBackBeam, m_UpperFrontBeam}) {
        Transform& holder = HolderOf(*sprite);
        if (holder.LocalScale().x < 1.0f) {
            StepScale(holder, FULL_BEAM, m_ExpansionSpeed);
        } else if (holder.LocalScale().x > 1.0f) {
            holder.SetLocalScale(FULL_BEAM);
        }
    }
    // The band's top climbs with the front sprite's width: with the bottom at 2, a difference of 6
    // and a width of 0.5 it lies at 2 + 0.5 * 6 = 5. At width 0 it is at the bottom, at width 1 at
    // the full height.
    SetUpperBand(m_Bottom->Position().y + HolderOf(*m_UpperFrontBeam).LocalScale().x * m_DifferenceTopBottom);
}

void Beam::ContractUpperBeam() {
    // Drawn in and put away, it stays as it is until it is shown again, which sets its band before it is drawn.
    const Transform& back = HolderOf(*m_UpperBackBeam);
    const Transform& front = HolderOf(*m_UpperFrontBeam);
    // Comparing with exactly zero works because the last step assigns the target itself.
    if (back.LocalScale().x == 0.0f && front.LocalScale().x == 0.0f && !back.Owner().IsActiveSelf() &&
        !front.Owner().IsActiveSelf()) {
        return;
    }
    for (const Ref<OrvikSprite>& sprite : {m_UpperBackBeam, m_UpperFrontBeam}) {
        Transform& holder = HolderOf(*sprite);
        if (holder.LocalScale().x > 0.0f) {
            StepScale(holder, NO_BEAM, m_ExpansionSpeed);
        } else if (holder.LocalScale().x < 0.0f) {
            holder.SetLocalScale(NO_BEAM);
        }
    }
    // Set before the holders are switched off, so a beam that has just closed is left with an
    // empty band.
    SetUpperBand(m_Bottom->Position().y + HolderOf(*m_UpperFrontBeam).LocalScale().x * m_DifferenceTopBottom);
    if (HolderOf(*m_UpperBackBeam).LocalScale().x <= 0.0f) {
        HolderOf(*m_UpperBackBeam).Owner().SetActive(false);
        HolderOf(*m_UpperFrontBeam).Owner().SetActive(false);
    }
}

// The flag outlives Hide. If the beam was hidden while the glow was contracting, the next showing
// starts in ContractUnderGlow at a width below the minimum, which only flips the flag; growth
// begins a frame later.
void Beam::UnderGlow() {
    if (m_UnderGlowExpanding) {
        ExpandUnderGlow();
    } else {
        ContractUnderGlow();
    }
}

void Beam::ExpandUnderGlow() {
    Transform& glow = HolderOf(*m_UnderGlow);
    const float width = glow.LocalScale().x;
    const Vector3 widest{m_UnderGlowMaxExpansion, m_UnderGlowMaxExpansion, 1.0f};
    // Up to the minimum the glow grows at the beam's speed; the pulse between minimum and maximum
    // has a speed of its own.
    if (width < m_UnderGlowMinExpansion) {
        StepScale(glow, widest, m_ExpansionSpeed);
    } else if (width < m_UnderGlowMaxExpansion) {
        StepScale(glow, widest, m_UnderGlowExpansionSpeed);
    } else {
        m_UnderGlowExpanding = false;
    }
}

void Beam::ContractUnderGlow() {
    Transform& glow = HolderOf(*m_UnderGlow);
    if (glow.LocalScale().x > m_UnderGlowMinExpansion) {
        StepScale(glow, {m_UnderGlowMinExpansion, m_UnderGlowMinExpansion, 1.0f}, m_UnderGlowExpansionSpeed);
    } else {
        m_UnderGlowExpanding = true;
    }
}

// Shrinks on all three axes at the beam's speed. The glow's holder is not switched off here, it
// just stays at zero scale.
void Beam::StopUnderGlow() {
    Transform& glow = HolderOf(*m_UnderGlow);
    if (glow.LocalScale().x > 0.0f) {
        StepScale(glow, Vector3(0.0f), m_ExpansionSpeed);
    }
}

// Lists all five holders, the glow's included, for the steps that treat them alike.
std::vector<Transform*> Beam::Holders() const {
    std::vector<Transform*> holders;
    for (const Ref<OrvikSprite>& sprite :
         {m_LowerBackBeam, m_LowerFrontBeam, m_UpperBackBeam, m_UpperFrontBeam, m_UnderGlow}) {
        holders.push_back(&HolderOf(*sprite));
    }
    return holders;
}

// Both edges are world heights given to the shader. A renderer that is missing or has no material
// is skipped.
void Beam::SetUpperBand(float top) {
    for (const Ref<Renderer>& renderer : {m_UpperBackBeamRenderer, m_UpperFrontBeamRenderer}) {
        if (Material* material = renderer ? renderer->OwnMaterial() : nullptr) {
            material->SetFloat(POSITION_BOTTOM_PROPERTY, m_Bottom->Position().y);
            material->SetFloat(POSITION_TOP_PROPERTY, top);
        }
    }
}

void Beam::StepScale(Transform& holder, Vector3 target, float speed) {
    const Vector3 current = holder.LocalScale();
    const Vector3 towards = target - current;
    const float step = speed * Time::Delta();
    const float distance = glm::length(towards);
    // Testing the distance first prevents overshoot and also keeps a distance of zero from
    // reaching the division.
    holder.SetLocalScale(distance <= step ? target : current + towards / distance * step);
}
