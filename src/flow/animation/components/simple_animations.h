#pragma once

#include "flow/animation/components/base_animation.h"

class ClipPlayer;
class OrvikAnimatedSprite;

/// Plays the clips of an animated sprite. An unknown name is ignored.
class OrvikAnimation : public BaseAnimation {
public:
    void Play() override { PlayClip(0); }
    void Play(const std::string& animationName) override;
    void Stop() override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void OnOrvikAnimationEnded(OrvikAnimatedSprite& sprite, int clipId);

private:
    void PlayClip(int clipId);

    Ref<OrvikAnimatedSprite> m_AnimationObject;
};

/// Plays the clips of a clip player. An unknown name is ignored.
class ClipAnimation : public BaseAnimation {
public:
    void Play() override;
    void Play(const std::string& animationName) override;
    void Stop() override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<ClipPlayer> m_AnimationObject;
};
