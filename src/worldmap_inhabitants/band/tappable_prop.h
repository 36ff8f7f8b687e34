#pragma once

#include "core/scripts/named_methods.h"
#include "core/timing/timer.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "worldmap/entities/entity.h"

class Touchable;
struct TouchEventArgs;

/// A bit of scenery that answers a tap with a little animation and a sound, and takes no second tap until it is done.
class TappableProp : public Entity {
public:
    virtual void HandleTouch(Touchable& sender, const TouchEventArgs& args);
    virtual void OnTapTimerDone();

    [[nodiscard]] bool IsTappable() const { return m_IsTappable; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    /// Plays the tap clip from its start and one of the sounds; false when a tap is still running.
    bool StartTap();

    Ref<ClipPlayer> m_Animation;
    std::string m_IdleAnimationName = "Idle";
    std::string m_TapAnimationName = "Tap";
    std::vector<AudioClipPtr> m_SFXs;
    Ref<Touchable> m_Touchable;
    Timer m_TapAnimationTimer;
    bool m_IsTappable = true;
};

/// A little creature by the stage that dances while the band plays, never quite in step with its neighbours.
class PipslingTappableProp : public TappableProp, public INamedMethods {
public:
    static constexpr float ANIMATION_OFFSET_MIN = 0.0f;
    static constexpr float ANIMATION_OFFSET_MAX = 0.5f;
    static constexpr int NB_DANCING_ANIMATION = 2;

    void HandleTouch(Touchable& sender, const TouchEventArgs& args) override;
    void OnTapTimerDone() override;
    virtual void PlayAnimation();

    void SetCurrentAnimation();
    void OnMusicStagePlay(const Boxed& sender, const ListPtr& args);
    void OnMusicStageStop(const Boxed& sender, const ListPtr& args);
    [[nodiscard]] const std::string& CurrentAnimation() const { return m_CurrentAnimation; }

    void Describe(Fields& fields) override;
    void DescribeMethods(MethodTable& methods) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    std::string m_DanceAnimationName = "IdleSmallDance";
    std::string m_CurrentAnimation;
    Timer m_DancingLoopTimer;
    bool m_BandPlaying = false;
};
