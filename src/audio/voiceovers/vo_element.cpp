/*
 * Drives one row of the audition list. A press submits the row's line to the VoiceoverManager,
 * whose callbacks raise and lower the playing flag, and while it is up each update fills the bar
 * from the narrator source's position. Separately, the manager's announcement of any start shows
 * the check mark if the names match and this row did not ask for the play.
 */
#include "audio/voiceovers/vo_element.h"

#include "audio/audio_manager.h"
#include "audio/voiceovers/managed_voiceover.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "audio/voiceovers/voiceover_resource.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace OrvikStudios::Voiceovers {

void VOElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Text", m_Text);
    fields.Add("m_FillImage", m_FillImage, Required);
    fields.Add("m_Checkmark", m_Checkmark);
    fields.Add("m_LanguageOverride", m_LanguageOverride);
}

void VOElement::OnCreate() {
    VoiceoverManager::Instance().VoiceoverStarted.Add(this, &VOElement::OnVoiceoverStarted);
    m_NarratorAudioSource = AudioManager::Instance().NarratorAudioSource();
    if (!m_FillImage->GetSprite()) {
        m_FillImage->SetSpriteFromTexture(std::make_shared<Texture>(Image(1, 1, Color32{255, 255, 255, 255})));
    }
    m_FillImage->SetFillAmount(0.0f);
}

void VOElement::OnDestroy() {
    // Find can give null, in which case there is no subscription left to remove.
    if (VoiceoverManager* manager = VoiceoverManager::Find()) {
        manager->VoiceoverStarted.RemoveAll(this);
    }
}

void VOElement::Setup(std::shared_ptr<VoiceoverResource> resource, bool hasPlayed) {
    m_VOResource = std::move(resource);
    if (hasPlayed) {
        ShowCheckmark(true);
    }
    UpdateText();
    Owner().SetActive(true);
}

void VOElement::UpdateText() {
    if (!m_VOResource || m_VOResource->Name().empty()) {
        return;
    }
    // A line's name is its asset's: a nameless one leaves the row as it is.
    const std::string& name = m_VOResource->Name();
    if (UIText* text = m_Text.Get()) {
        text->SetText(name);
    }
    Owner().SetName(name);
}

void VOElement::OnPress() {
    if (!m_VOResource) {
        return;
    }
    // Must be set before the start is announced, because OnVoiceoverStarted tells the row's own
    // plays from others by it.
    m_InitiatedPlay = true;
    // The null source selects the manager's default, the same narrator source that OnUpdate reads.
    VoiceoverManager::Instance().Play(m_VOResource,
                                      {.onStart = {this, [this](VoiceoverResource*) { m_IsPlaying = true; }},
                                       .onEnd = {this, [this](VoiceoverResource*) { OnPlaybackStopped(); }},
                                       .onInterrupt = {this, [this](VoiceoverResource*) { OnPlaybackStopped(); }}},
                                      nullptr, m_LanguageOverride);
}

// An interrupted line reports its interruption and then its end, so this can run twice for one
// play; it only sets fixed values, so the second run changes nothing.
void VOElement::OnPlaybackStopped() {
    m_FillImage->SetFillAmount(0.0f);
    m_IsPlaying = false;
    m_InitiatedPlay = false;
}

void VOElement::OnUpdate() {
    const AudioSource* source = m_NarratorAudioSource.Get();
    if (!m_IsPlaying || !source || !source->Clip()) {
        return;
    }
    const float length = source->Clip()->Length();
    // Guards the division for an empty clip. At 3 s of a 12 s clip the bar stands at 0.25.
    if (length > 0.0f) {
        m_FillImage->SetFillAmount(source->PositionSeconds() / length);
    }
}

void VOElement::OnVoiceoverStarted(ManagedVoiceover& voiceover) {
    const VoiceoverResourcePtr started = voiceover.Resource();
    // The manager plays a copy, so the pointers differ and the names are compared instead.
    if (m_InitiatedPlay || !m_VOResource || !started || started->Name() != m_VOResource->Name()) {
        return;
    }
    ShowCheckmark(true);
}

void VOElement::ShowCheckmark(bool isShown) {
    if (UIText* checkmark = m_Checkmark.Get()) {
        checkmark->Owner().SetActive(isShown);
    }
}

} // namespace OrvikStudios::Voiceovers
