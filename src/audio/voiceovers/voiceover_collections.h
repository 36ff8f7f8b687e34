#pragma once

#include "audio/voiceovers/voiceover_resource.h"

#include <vector>

namespace OrvikStudios::Voiceovers {

/// A line made of other lines. Its clip is that of the child in use.
class VoiceoverResourceCollection : public VoiceoverResource {
public:
    [[nodiscard]] const std::vector<VoiceoverResourcePtr>& Voiceovers() const { return m_Voiceovers; }
    [[nodiscard]] virtual VoiceoverResourcePtr Current() const = 0;
    virtual void SetCurrent(const VoiceoverResourcePtr& voiceover) = 0;
    virtual VoiceoverResourcePtr Next() = 0;
    [[nodiscard]] virtual VoiceoverResourcePtr Previous() const = 0;

    void Reset() override;
    [[nodiscard]] bool Equals(const VoiceoverResource& other) const override;
    void Describe(Fields& fields) override;

private:
    std::vector<VoiceoverResourcePtr> m_Voiceovers;
};

/// Speaks one of its children, drawn anew at every start.
class RandomVoiceover : public VoiceoverResourceCollection {
public:
    /// What the disable duration blocks: the whole collection, or only the child that was spoken.
    enum class eDisableMode { ALL, INDIVIDUAL };
    enum class eRandomMode { EXHAUSTIVE, PREVIOUS_EXCLUDED, PREVIOUS_INCLUDED };

    [[nodiscard]] eDisableMode DisableMode() const { return m_DisableMode; }
    void SetDisableMode(eDisableMode mode) { m_DisableMode = mode; }
    [[nodiscard]] eRandomMode RandomMode() const { return m_RandomMode; }
    void SetRandomMode(eRandomMode mode) { m_RandomMode = mode; }

    [[nodiscard]] VoiceoverResourcePtr Current() const override { return m_CurrentVoiceover; }
    void SetCurrent(const VoiceoverResourcePtr& voiceover) override { m_CurrentVoiceover = voiceover; }
    /// Draws a child and makes it the current one.
    VoiceoverResourcePtr Next() override;
    [[nodiscard]] VoiceoverResourcePtr Previous() const override { return m_PreviousVoiceover; }

    AudioClipPtr GetAudioClip() override;
    float PlaybackDuration() override;
    void Reset() override;
    void OnStarted() override;
    void OnEnded() override;
    [[nodiscard]] bool Equals(const VoiceoverResource& other) const override;
    void Describe(Fields& fields) override;

private:
    void PreparePool();

    eDisableMode m_DisableMode = eDisableMode::ALL;
    eRandomMode m_RandomMode = eRandomMode::EXHAUSTIVE;
    std::vector<VoiceoverResourcePtr> m_RandomPool;
    VoiceoverResourcePtr m_CurrentVoiceover;
    VoiceoverResourcePtr m_PreviousVoiceover;
};

/// Speaks all its children in order.
class VoiceoverSequence : public VoiceoverResourceCollection {
public:
    /// Makes Next and Previous wrap round; a submitted sequence still ends after its last child.
    [[nodiscard]] bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool isLooping) { m_IsLooping = isLooping; }

    [[nodiscard]] VoiceoverResourcePtr Current() const override { return At(m_CurrentIndex); }
    /// Moves to the first equal child, if there is one.
    void SetCurrent(const VoiceoverResourcePtr& voiceover) override;
    VoiceoverResourcePtr Next() override { return At(Wrapped(m_CurrentIndex + 1)); }
    [[nodiscard]] VoiceoverResourcePtr Previous() const override { return At(Wrapped(m_CurrentIndex - 1)); }
    [[nodiscard]] VoiceoverResourcePtr First() const { return At(0); }
    [[nodiscard]] VoiceoverResourcePtr Last() const { return At(Count() - 1); }
    [[nodiscard]] bool IsCurrentFirst() const { return m_CurrentIndex == 0; }
    [[nodiscard]] bool IsCurrentLast() const { return m_CurrentIndex >= Count() - 1; }
    /// By position, so that a child listed twice does not send the sequence back.
    void Advance() { ++m_CurrentIndex; }

    AudioClipPtr GetAudioClip() override;
    float PlaybackDuration() override;
    void Reset() override;
    [[nodiscard]] bool Equals(const VoiceoverResource& other) const override;
    void Describe(Fields& fields) override;

private:
    [[nodiscard]] int Count() const { return static_cast<int>(Voiceovers().size()); }
    [[nodiscard]] int Wrapped(int index) const;
    [[nodiscard]] VoiceoverResourcePtr At(int index) const;

    bool m_IsLooping = false;
    int m_CurrentIndex = 0;
};

} // namespace OrvikStudios::Voiceovers
