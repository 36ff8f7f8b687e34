/*
 * Carries a bake from heating to cooling: Init starts the timer visual and the sounds, UpdateRatio
 * brightens the heat sprites, and End starts a cooldown that OnUpdate runs down frame by frame
 * until it notifies the observers. Two flags hold the phase and keep late ratios from lighting the
 * sprites again. The close-up has no heat of its own; it hands Init and End to its dial and relays
 * the dial's events.
 */
#include "steps_preparation/appliances/oven_conventionnal.h"

#include "audio/audio_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "steps_preparation/appliances/baking_conventionnal_timer.h"

void OvenConventionnal::Describe(Fields& fields) {
    ApplianceTool::Describe(fields);
    fields.Add("m_TikTokSFX", m_TikTokSFX);
    fields.Add("m_DoneSFX", m_DoneSFX);
    fields.Add("m_CookingSFXLoop", m_CookingSFXLoop);
    fields.Add("m_CookingSFX", m_CookingSFX);
    fields.Add("m_SpriteAffectedByRatio", m_SpriteAffectedByRatio);
    fields.Add("m_BakingConventionnalTimerVisual", m_BakingConventionnalTimerVisual, Required);
    fields.Add("m_BakeDessertAnchor", m_BakeDessertAnchor);
    fields.Add("m_OvenBakeDurationFactor", m_OvenBakeDurationFactor);
    fields.Add("m_CoolingSpeed", m_CoolingSpeed);
}

void OvenConventionnal::SetAlphaColor(OrvikSprite& sprite, float alpha) {
    // The clamp matters at the end of cooling, where the last step overshoots: a heat of -0.006 is
    // shown as 0.
    sprite.SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void OvenConventionnal::SetHeatAlpha(float alpha) {
    for (const Ref<OrvikSprite>& sprite : m_SpriteAffectedByRatio) {
        if (sprite) {
            SetAlphaColor(*sprite, alpha);
        }
    }
}

void OvenConventionnal::OnCreate() {
    ApplianceTool::OnCreate();
    // The oven starts dark, whatever alpha its sprites were given.
    SetHeatAlpha(0.0f);
}

void OvenConventionnal::Init(float bakeDuration) {
    // Lets UpdateRatio through again when an oven that has already cooled starts another bake.
    m_HasCooled = false;
    m_BakingConventionnalTimerVisual->Init(bakeDuration);
    AudioManager& audio = AudioManager::Instance();
    if (m_TikTokSFX) {
        // End and OnDestroy find this loop by its tag, so all of them must use the same one.
        audio.PlayLoopingSFX(std::string(TIK_TOK_SFX_TAG), m_TikTokSFX, 1.0f, false);
    }
    if (m_CookingSFX) {
        audio.PlaySFX(m_CookingSFX);
    }
    if (m_CookingSFXLoop) {
        audio.PlayLoopingSFX(std::string(COOKING_SFX_TAG), m_CookingSFXLoop, 1.0f, false);
    }
}

void OvenConventionnal::UpdateRatio(float ratio) {
    // The step goes on telling a finished bake's full ratio; a cooled oven would glow again.
    if (m_IsCoolingDown || m_HasCooled) {
        return;
    }
    SetHeatAlpha(ratio);
    m_BakingConventionnalTimerVisual->UpdateRatio(ratio);
}

void OvenConventionnal::End() {
    m_IsCoolingDown = true;
    // Cooling starts from full heat, whatever ratio came last. At a speed of 0.5 it takes about
    // two seconds.
    m_CurrentHeat = 1.0f;
    AudioManager& audio = AudioManager::Instance();
    if (m_TikTokSFX) {
        audio.RemoveLoopingSFX(std::string(TIK_TOK_SFX_TAG));
    }
    if (m_CookingSFXLoop) {
        audio.StopLoopingSFX(std::string(COOKING_SFX_TAG), true);
    }
    if (m_DoneSFX) {
        audio.PlaySFX(m_DoneSFX);
    }
}

void OvenConventionnal::OnUpdate() {
    // It cools also while the game is paused.
    if (!m_IsCoolingDown) {
        return;
    }
    // Zero still counts as warm, and only a value below it ends the cooling. With a speed of 1 and
    // frames of 0.25 s the heat goes 0.75, 0.5, 0.25, 0, -0.25, and the fifth frame ends it. The
    // speed must be positive, or the end is never reached.
    if (m_CurrentHeat >= 0.0f) {
        m_CurrentHeat -= m_CoolingSpeed * Time::Delta();
        SetHeatAlpha(m_CurrentHeat);
    }
    if (m_CurrentHeat < 0.0f) {
        // Both flags change before the notification, so an observer that asks HasCooled() gets the
        // finished state.
        m_IsCoolingDown = false;
        m_HasCooled = true;
        NotifyObservers(eOvenConventionnalEvent::COOLDOWN_ENDED);
    }
}

void OvenConventionnal::OnDestroy() {
    ApplianceTool::OnDestroy();
    // The audio manager can be gone before the oven at shutdown, so this is tested before
    // Instance() is used.
    if (AudioManager::IsInstanceNull()) {
        return;
    }
    if (m_TikTokSFX) {
        AudioManager::Instance().RemoveLoopingSFX(std::string(TIK_TOK_SFX_TAG));
    }
    if (m_CookingSFXLoop) {
        AudioManager::Instance().RemoveLoopingSFX(std::string(COOKING_SFX_TAG));
    }
}

void OvenConventionnalCloseUp::Describe(Fields& fields) {
    ApplianceTool::Describe(fields);
    fields.Add("m_TimerHandle", m_TimerHandle, Required);
}

void OvenConventionnalCloseUp::Init(float bakeDuration) {
    // Registered before Init, so that an event sent while the dial initialises would be relayed
    // too.
    m_TimerHandle->RegisterObserver(*this);
    m_TimerHandle->Init(bakeDuration);
}

void OvenConventionnalCloseUp::End() {
    m_TimerHandle->End();
}

void OvenConventionnalCloseUp::OnNotify(ISubject& sender, const Boxed& args) {
    ApplianceTool::OnNotify(sender, args);
    // All three, so that the step can hold its prompt while the dial is being turned.
    if (&sender == static_cast<ISubject*>(m_TimerHandle.Get()) && args.Is<BakingConventionnalTimerHandle::events>()) {
        // The payload goes on unchanged, so observers of the close-up read the dial's own event
        // type.
        NotifyObservers(args);
    }
}
