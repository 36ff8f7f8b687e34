/*
 * Holds what a bowl needs to be stirred: the settings, the tool and mixture it works with, and the
 * state recorded for putting the mixture back. Init has to run before MoveToolToBowl;
 * RemoveToolFromBowl and UnloadMixingTool end the tool's stay. The movement stages are virtual, so
 * a subclass can change one and keep the chain, provided its override still leads on to the next
 * stage.
 */
#pragma once

#include "core/observer/subject_observer.h"
#include "engine/audio/audio_clip.h"

class BakingFlash;
class Bowl;
class ClipPlayer;
class MixingSceneSetup;
class MixingTool;
class ScalableMixture;

/// On a bowl that can be stirred: brings the tool into the mixture and out again, answers its stirring with sounds, a
/// growing shake and perhaps an explosion, puts the mixture back after one, and passes every mixing event on.
class MixingToolController : public SubjectObserver {
public:
    // Shared by the tool and this controller. The controller adds MixingToolReady,
    // MixingToolReadyToExit, MixingToolRemoved and Reset of its own to what it hears from the
    // tool.
    enum class eMixingEvent {
        Reset,
        MixingToolReady,
        MixingBegan,
        Mixing,
        MixingEnd,
        MixingStopped,
        MixingFinished,
        MixingExplosion,
        MixingToolReadyToExit,
        MixingToolRemoved,
        MixingExit
    };

    static constexpr float TOOL_MOVEMENT_VELOCITY = 650.0f;
    static constexpr float TOOL_ROTATION_VELOCITY = 25.0f;
    static constexpr float MIXING_TOOL_START_ANGLE = -15.0f;
    static constexpr std::string_view EXPLOSION_ANIMATION_NAME = "explosion";
    static constexpr float TIME_BETWEEN_FAIL_AND_RESET = 0.5f;
    static constexpr float SHAKE_AMPLITUDE_MODIFIER = 20.0f;
    static constexpr float SHAKE_SPEED_MODIFIER = 50.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void RemoveToolFromBowl();
    virtual void UnloadMixingTool();
    // Used before the tool sinks in; UpdateMixingToolFadeAnchor takes over while it stirs.
    [[nodiscard]] virtual Vector3 GetMixingToolFadeAnchorDestinationInBowl(const MixingTool& tool) const;
    [[nodiscard]] virtual Vector3 UpdateMixingToolFadeAnchor() const;
    virtual void Init(MixingTool* tool);
    virtual void MoveToolToBowl(MixingSceneSetup* sceneSetup);

    [[nodiscard]] MixingTool* GetMixingTool() const { return m_MixingTool.Get(); }
    [[nodiscard]] ScalableMixture* GetScalableMixture() const { return m_Mixture.Get(); }
    [[nodiscard]] bool Exploding() const { return m_IsExploding; }
    [[nodiscard]] bool ExplosionOnFail() const { return m_ExplosionOnFail; }
    [[nodiscard]] float MixingRatio() const;
    [[nodiscard]] Bowl* GetBowl() const { return m_Bowl.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void StopTween();
    virtual void PositionToolToBowlTop();
    virtual void OnToolPositionnedOverMixture();
    [[nodiscard]] virtual Vector3 GetMixingToolDestinationInBowl(const MixingTool& tool) const;
    virtual void OnToolPositionnedInMixture();
    virtual void OnToolRemovedFromBowl();
    virtual void ResetMixture();
    virtual void Reset();
    virtual void PlayRandomSFX();
    virtual void PlayNextRandomSFX();
    virtual void StopRandomSFX();

    void UpdateFadeAnchorOnTool();
    void Shake();
    void OnPlayExplosionAnimation();
    void Explode();
    void StopMixingSFX();

    float m_ToolMovementVelocity = TOOL_MOVEMENT_VELOCITY;
    // Init hands this to the tool when it is true; it also lets MixingFinished shake the bowl.
    bool m_ExplosionOnFail = false;
    Ref<ClipPlayer> m_ExplosionAnimation;
    AudioClipPtr m_ExplosionSFX;
    float m_TimeBetweenFailAndReset = TIME_BETWEEN_FAIL_AND_RESET;
    Ref<BakingFlash> m_FlashAnimation;
    AudioClipPtr m_MixingSFX;
    std::vector<AudioClipPtr> m_RandomSFX;
    // True from the start of a random sound until its end or StopRandomSFX, which keeps one chain
    // running at a time.
    bool m_PlayingRandomSFX = false;
    Ref<MixingTool> m_MixingTool;
    Ref<Bowl> m_Bowl;
    Ref<MixingSceneSetup> m_SceneSetup;
    Ref<ScalableMixture> m_Mixture;
    // Set by Explode and cleared by Reset; OnUpdate does nothing while it is false.
    bool m_IsExploding = false;
    // Seconds left after the explosion animation ends; it stands still while the animation plays
    // or the game is paused.
    float m_ReplayabilityResetTimer = 0.0f;
    std::string m_ExplosionAnimationName{EXPLOSION_ANIMATION_NAME};
    // Recorded by Init. Only x is read, as the rest point that Shake swings about.
    Vector3 m_InitialBowlPosition{0.0f};
    bool m_InitialLiquidMixtureIsMixed = false;
    bool m_InitialPowderMixtureIsMixed = false;
    bool m_InitialMixedPowderMixtureIsMixed = false;
    float m_InitialLiquidMixtureRatio = 0.0f;
    float m_InitialPowderMixtureRatio = 0.0f;
    float m_InitialMixedPowerMixtureRatio = 0.0f;
    Vector3 m_InitialMixedPowderLocalScale{0.0f};
};
