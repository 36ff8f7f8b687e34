#pragma once

#include "engine/audio/audio_clip.h"

namespace OrvikStudios::Voiceovers {

/// One narrator line: how it competes with other lines, and where its sound comes from. Durations are in seconds.
class VoiceoverResource : public Asset {
public:
    enum class ePriority { VERY_LOW = -2000, LOW = -1000, DEFAULT = 0, MEDIUM = 0, HIGH = 1000, VERY_HIGH = 2000 };

    /// Any number will do; the greater one wins.
    [[nodiscard]] ePriority Priority() const { return m_Priority.value; }
    void SetPriority(ePriority priority) { m_Priority.value = priority; }
    [[nodiscard]] bool IsForced() const { return m_IsForced; }
    void SetForced(bool isForced) { m_IsForced = isForced; }
    [[nodiscard]] bool IsQueueable() const { return m_IsQueueable; }
    void SetQueueable(bool isQueueable) { m_IsQueueable = isQueueable; }
    [[nodiscard]] float DelayDuration() const { return m_DelayDuration; }
    void SetDelayDuration(float seconds) { m_DelayDuration = seconds; }
    /// How long after its end the line refuses to be repeated.
    [[nodiscard]] float DisableDuration() const { return m_DisableDuration; }
    void SetDisableDuration(float seconds) { m_DisableDuration = seconds; }
    [[nodiscard]] float PostPlaybackDelayDuration() const { return m_PostPlaybackDelayDuration; }
    void SetPostPlaybackDelayDuration(float seconds) { m_PostPlaybackDelayDuration = seconds; }
    [[nodiscard]] const std::string& LocaleOverride() const { return m_LocaleOverride; }
    void SetLocaleOverride(std::string localeID) { m_LocaleOverride = std::move(localeID); }

    /// Loads it if need be; null when there is none.
    virtual AudioClipPtr GetAudioClip() = 0;
    /// The clip's length, unless content gives another.
    virtual float PlaybackDuration();
    virtual void Reset() {}
    virtual void OnStarted() {}
    virtual void OnEnded() {}

    /// Whether the two stand for the same line, as a resource and its copies do.
    [[nodiscard]] virtual bool Equals(const VoiceoverResource& other) const;
    /// Two absent resources are equal too.
    static bool AreEqual(const VoiceoverResource* a, const VoiceoverResource* b);

    void Describe(Fields& fields) override;

    /// Content gives a priority by its name or as a number.
    struct StoredPriority {
        ePriority value = ePriority::DEFAULT;
    };

protected:
    [[nodiscard]] bool HasFixedDuration() const { return m_PlaybackDuration != 0.0f; }

private:
    float m_DelayDuration = 0.0f;
    float m_DisableDuration = 0.0f;
    float m_PostPlaybackDelayDuration = 0.0f;
    float m_PlaybackDuration = 0.0f;
    bool m_IsForced = false;
    bool m_IsQueueable = false;
    StoredPriority m_Priority;
    std::string m_LocaleOverride;
};

using VoiceoverResourcePtr = std::shared_ptr<VoiceoverResource>;

void ParseValue(std::string_view text, VoiceoverResource::StoredPriority& priority);

} // namespace OrvikStudios::Voiceovers
