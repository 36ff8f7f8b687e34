#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

class AudioSource;
class UIImage;
class UIText;

namespace OrvikStudios::Voiceovers {

class ManagedVoiceover;
class VoiceoverResource;

/// A row of a list for auditioning the narrator's lines: the line's name, how far it has played, and a check mark
/// once it has been heard, by a press on the row or anywhere in the game.
class VOElement : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the row for a line; the check mark shows at once when it was heard before.
    void Setup(std::shared_ptr<VoiceoverResource> resource, bool hasPlayed);
    void UpdateText();
    /// Bound to the row's button: plays the line.
    void OnPress();
    void LanguageChanged(const std::string& newLanguage) { m_LanguageOverride = newLanguage; }
    [[nodiscard]] bool IsPlaying() const { return m_IsPlaying; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnVoiceoverStarted(ManagedVoiceover& voiceover);
    void OnPlaybackStopped();
    void ShowCheckmark(bool isShown);

    Ref<UIText> m_Text;
    Ref<UIImage> m_FillImage;
    Ref<UIText> m_Checkmark;
    std::shared_ptr<VoiceoverResource> m_VOResource;
    bool m_IsPlaying = false;
    std::string m_LanguageOverride;
    Ref<AudioSource> m_NarratorAudioSource;
    bool m_InitiatedPlay = false;
};

} // namespace OrvikStudios::Voiceovers
