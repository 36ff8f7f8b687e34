/*
 * Declares the intro, cycle and end chain and two ways of playing it, on an OrvikAnimatedSprite or
 * on a ClipPlayer. The base decides which clip follows which; a derived class plays one clip by
 * name and must call OnAnimationEnded when it is over, or the chain stands still.
 */
#pragma once

#include "flow/animation/components/base_animation.h"

class ClipPlayer;
class OrvikAnimatedSprite;

/// An intro clip, a cycle clip until stopped, then an end clip. Observers hear an eState after each; a missing clip
/// counts as ended at once.
class CycleAnimation : public BaseAnimation {
public:
    enum class eState { INTRO_COMPLETED, CYCLE_COMPLETED, END_COMPLETED };

    using BaseAnimation::Play;
    void Play() override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnAnimationEnded(std::string animationName) override;
    [[nodiscard]] bool IsBeforeEnd() const;

    std::string m_IntroClip = "start";
    std::string m_CycleClip = "cycle";
    std::string m_EndClip = "end";
    bool m_IsHiddingWhenStopped = true;
    // The object shown and hidden around the chain; the owner if none was set by the time of
    // OnCreate.
    Ref<SceneObject> m_AnimationObject;
};

class OrvikCycleAnimation : public CycleAnimation {
public:
    using CycleAnimation::Play;
    void Play(const std::string& animationName) override;
    void Stop() override;
    // Goes by the current name alone, which is set when a clip starts and cleared when it ends,
    // without asking the sprite.
    [[nodiscard]] bool IsPlaying() const override { return !m_CurrentAnimation.empty(); }
    [[nodiscard]] bool IsPlaying(const std::string& animationName) const override;

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    OrvikAnimatedSprite* AnimatedSprite();
    void OnOrvikAnimationCompleted(OrvikAnimatedSprite& sprite, int clipId);

    Ref<OrvikAnimatedSprite> m_Animation;
};

class ClipCycleAnimation : public CycleAnimation {
public:
    using CycleAnimation::Play;
    void Play(const std::string& animationName) override;
    void Stop() override;
    // Asks the player itself, unlike the sprite version, so it can be false while
    // m_CurrentAnimation still waits for OnUpdate to end it.
    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] bool IsPlaying(const std::string& animationName) const override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<ClipPlayer> m_Animation;
};
