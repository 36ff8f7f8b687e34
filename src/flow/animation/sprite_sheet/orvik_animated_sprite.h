/*
 * Gives callers control over clip playback, and gives behaviours two callbacks to report through.
 * Requests by name are turned into ids and join the same Play as requests by id. The clip id is
 * what was last asked for, while the current clip is set by a successful Play and cleared on
 * completion, so the two can disagree.
 */
#pragma once

#include "flow/animation/sprite_sheet/orvik_sprite_animation_data.h"
#include "flow/presentation/sprites/orvik_sprite.h"

class OrvikSpriteAnimationBehaviour;

/// A sprite that plays frame-by-frame clips. The global pause holds it.
class OrvikAnimatedSprite : public OrvikSprite {
public:
    using BehaviourPtr = std::shared_ptr<OrvikSpriteAnimationBehaviour>;

    /// With the clip's id. A clip that cannot be played starts and completes within the call.
    Event<OrvikAnimatedSprite&, int> m_AnimationStartedDelegate;
    // CurrentClip is already null when this is raised. Stop does not raise it.
    Event<OrvikAnimatedSprite&, int> m_AnimationCompleteDelegate;
    /// With the frame's index.
    Event<OrvikAnimatedSprite&, const OrvikSpriteAnimationClip&, const OrvikSpriteAnimationFrame&, int>
        m_AnimationEventDelegate;

    // The second argument is a direction, not a frame: Play(2, 5) would convert 5 to true and play
    // clip 2 in reverse from frame 0.
    void Play(int clipId, bool playInReverse = false) { Play(clipId, 0, playInReverse); }
    void Play(std::string_view name, bool playInReverse = false) { PlayFromFrame(name, 0, playInReverse); }
    void Play(int clipId, int frame, bool playInReverse);
    void PlayFromFrame(int clipId, int frame, bool playInReverse = false) { Play(clipId, frame, playInReverse); }
    void PlayFromFrame(std::string_view name, int frame, bool playInReverse = false);
    void Pause();
    void Resume();
    void Stop();
    // Clamps to the range 0 to 1, and does nothing without both a behaviour and a current clip.
    void SetRatio(float ratio);

    [[nodiscard]] OrvikSpriteAnimationData* AnimationData() const { return m_AnimationData; }
    void SetAnimationData(OrvikSpriteAnimationData* data);
    [[nodiscard]] int GetClipIdByName(std::string_view name) const;
    [[nodiscard]] const OrvikSpriteAnimationClip* FindClip(int clipId) const;
    [[nodiscard]] int ClipId() const { return m_ClipId; }
    /// Shows the clip's first frame and starts nothing.
    void SetClipId(int clipId);

    [[nodiscard]] bool PlayAutomaticallyOnStart() const { return m_PlayAutomaticallyOnStart; }
    void SetPlayAutomaticallyOnStart(bool play) { m_PlayAutomaticallyOnStart = play; }
    [[nodiscard]] bool PlayReverseOnStart() const { return m_PlayReverseOnStart; }
    void SetPlayReverseOnStart(bool reverse) { m_PlayReverseOnStart = reverse; }

    [[nodiscard]] const OrvikSpriteAnimationClip* CurrentClip() const { return m_CurrentClip; }
    [[nodiscard]] OrvikSpriteAnimationClip::eWrapMode AnimationWrapMode() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsReverse() const;
    [[nodiscard]] float ClipTime() const;

    [[nodiscard]] bool IsUsingCustomBehaviour() const { return m_IsUsingCustomBehaviour; }
    // Overrides the wrap mode's choice for later clips too, until it is removed.
    void SetCustomBehaviourForAllAnimations(BehaviourPtr behaviour);
    void RemoveCustomBehaviour();

    // For its behaviours.
    void TriggerFrameEvent(int frameIndex);
    void OnAnimationCompleted();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // An override should name its behaviours after their wrap modes, since one with another name
    // is rebuilt at each Play.
    virtual BehaviourPtr GetBehaviour(OrvikSpriteAnimationClip::eWrapMode wrapMode);

private:
    void ChooseBehaviour(OrvikSpriteAnimationClip::eWrapMode wrapMode);

    Ref<OrvikSpriteAnimationData> m_AnimationData;
    // A position in the animation data's list of clips, which may be out of range.
    int m_ClipId = 0;
    bool m_PlayAutomaticallyOnStart = false;
    bool m_PlayReverseOnStart = false;
    Ref<const OrvikSpriteAnimationClip> m_CurrentClip;
    /// Shared with any call in progress, since a listener may replace it from inside one.
    BehaviourPtr m_CurrentBehaviour;
    bool m_IsUsingCustomBehaviour = false;
};
