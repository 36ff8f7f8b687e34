#pragma once

#include "activities_creative/selection/selection_step_component.h"
#include "engine/animation/clip_player.h"

class AudioSource;
class OrvikSprite;

/// One instrument of a band. The child gives it a track, a loop named instrument + style, which the mixer plays under
/// the name of the track's object, so that all the band's loops share the mixer's mutes and pauses. Its id is its
/// instrument type: "Drum", "Bass", "Guitar" or "Piano".
class Instrument : public SelectionStepComponent {
public:
    static constexpr const char* DEFAULT_TRACK_PATH = "Audio/SFX/Tracks/";
    static constexpr std::array<const char*, 4> STYLES{"Folks", "Pop", "Reggae", "Rock"};

    void Init() override;
    virtual void Play(float time);
    [[nodiscard]] virtual bool IsPlaying() const;
    virtual void Pause();
    virtual void Resume(float time);
    virtual void Stop();
    /// In seconds.
    [[nodiscard]] virtual float GetTime() const;
    /// A track without a sound leaves the instrument silent and its pictures hidden, but is still its item.
    virtual void SetTrack(const std::string& trackId);
    virtual void RemoveTrack();
    /// Empty when the id names none of the styles.
    [[nodiscard]] virtual std::string GetStyleInTrackId(const std::string& trackId) const;

    [[nodiscard]] bool HasTrack() const;
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    [[nodiscard]] bool IsActived() const { return m_IsActived; }
    /// The tag of its loop in the mixer.
    [[nodiscard]] std::string TrackTag() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    Ref<AudioSource> m_Track;
    Ref<SceneObject> m_Sprites;
    Ref<OrvikSprite> m_InstrumentSprite;
    bool m_IsActived = false;
    bool m_IsPaused = false;
};

/// An instrument that moves while it plays: it starts with a flourish, loops, and rests when it has nothing to play.
class AnimatedInstrument : public Instrument {
public:
    static constexpr const char* START_INSTRUMENT_ANIMATION_NAME = "StartAnim";
    static constexpr const char* INSTRUMENT_LOOP_ANIMATION_NAME = "Loop";
    static constexpr const char* IDLE_ANIMATION_NAME = "IdleLoop";

    void Init() override;
    void SetTrack(const std::string& trackId) override;
    void RemoveTrack() override;
    void Play(float time) override;
    void Stop() override;

    void SetInstrumentAnimation(ClipPlayer* animation) { m_InstrumentAnimation = animation; }
    /// A clip the animation lacks stops the one that plays.
    void PlayAnimation(const std::string& name, bool queued);

    void Describe(Fields& fields) override;

private:
    Ref<ClipPlayer> m_InstrumentAnimation;
};
