#pragma once

#include "cooking/appliances/appliance_tool.h"
#include "engine/audio/audio_clip.h"

class BakingTouchableObject;
class HintAnimation;
class OrvikSprite;
class ScalableMixture;
class Shader;
class Volume;

/// The spoon or whisk the child stirs with. It counts the degrees swept around the mixture's centre, keeps the
/// touched part inside the mixture, leans it towards the rim and hides what lies under the surface. Its observer
/// hears MixingToolController::eMixingEvent values.
class MixingTool : public ApplianceTool {
public:
    static constexpr float MAX_TILTING_ANGLE = -20.0f;
    static constexpr float MAX_MIXING_MOVEMENT_THRESHOLD = 60.0f;
    static constexpr float MIN_MIXING_MOVEMENT_THRESHOLD = 100.0f;
    static constexpr std::string_view CLIPPING_SHADER = "Orvik Studios/Generic Clip Height Fade";
    static constexpr std::string_view COMPLETION_ANGLE_KEY = "MixingCompletionAngle";
    static constexpr std::string_view EXPLOSION_ANGLE_KEY = "ManualMixingExtraAngleForExplosion";
    static constexpr float DEFAULT_COMPLETION_ANGLE = 3600.0f;
    static constexpr float DEFAULT_EXTRA_ANGLE_FOR_EXPLOSION = 2160.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void OnStepChange() override;
    [[nodiscard]] bool IsReadyToExit() const override { return !m_IsInsideBowl; }
    void Reset() override;
    void EnableAppliance(bool enabled) override;

    /// The middle of the lowest edge of what the tool draws.
    [[nodiscard]] virtual Vector3 ToolBottomPosition() const;

    [[nodiscard]] float MixedRatio() const;
    [[nodiscard]] float DegreesAmountCompletion() const { return m_DegreesAmountCompletion; }
    void SetDegreesAmountCompletion(float degrees) { m_DegreesAmountCompletion = degrees; }
    [[nodiscard]] float TotalAngle() const { return m_TotalAngle; }
    [[nodiscard]] float ExtraDegreesForExplosion() const { return m_ExtraDegreesForExplosion; }
    [[nodiscard]] ScalableMixture* GetScalableMixture() const { return m_Mixture.Get(); }
    void SetScalableMixture(ScalableMixture* mixture);
    /// Also takes the mixture's widest volume as the radius.
    void SetMixtureVolume(Volume* volume);
    void SetAssetFadeAnchor(Transform* anchor) { m_AssetFadeAnchor = anchor; }
    [[nodiscard]] bool IsInsideBowl() const { return m_IsInsideBowl; }
    void SetIsInsideBowl(bool isInside) { m_IsInsideBowl = isInside; }
    [[nodiscard]] bool ExplosionOnFail() const { return m_ExplosionOnFail; }
    void SetExplosionOnFail(bool explodes) { m_ExplosionOnFail = explodes; }
    [[nodiscard]] bool IsExploding() const { return m_IsExploding; }
    [[nodiscard]] Vector3 MixingOffset() const { return m_MixingOffset; }
    [[nodiscard]] bool UseFading() const { return m_UseFading; }
    [[nodiscard]] Transform* FadingStartAnchor() const { return m_FadingStartAnchor.Get(); }
    [[nodiscard]] BakingTouchableObject* TouchableObject() const { return m_TouchableObject.Get(); }
    [[nodiscard]] float MaxMixingDistance() const { return m_MaxMixingDistance; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    virtual void OnToolTouchBegan();
    virtual void OnToolTouchMoved();
    virtual void OnToolTouchEnded();
    /// Degrees from -180 to 180 around the mixture volume.
    [[nodiscard]] virtual float GetAngle(Vector3 position) const;
    [[nodiscard]] virtual Vector3 GetDirection(Vector3 position) const;
    virtual void ApplyShader();
    virtual void AddTotalAngle(float angle);
    virtual void OnMixing(float deltaAngle, float deltaTime);

    /// How far from the centre the touched part may go in its direction.
    [[nodiscard]] float CalculatedEllipticalMovement(Vector3 center, float bound) const;
    /// Keeps the touched part inside the mixture and gives the signed step since the last event.
    float FollowFinger(bool refreshesVolume);
    void StartHint();
    void PlayIfSilent(const AudioClipPtr& clip) const;
    void StopIfPlaying(const AudioClipPtr& clip) const;

    Vector3 m_MixingOffset{0.0f};
    float m_OffSetFromBorder = 0.0f;
    bool m_UseEllipticalMovement = false;
    Vector2 m_EllipticalRadii{0.0f};
    float m_AssetFadeDistance = 0.0f;
    bool m_UseFading = true;
    Ref<HintAnimation> m_HintAnimation;
    Ref<BakingTouchableObject> m_TouchableObject;
    Ref<OrvikSprite> m_ToolSprite;
    Ref<Transform> m_ToolComponentToFade;
    Ref<Transform> m_FadingStartAnchor;
    AudioClipPtr m_MixingStartSFX;
    AudioClipPtr m_MixingMoveSFX;
    std::shared_ptr<Shader> m_MixtureShaderClipping;
    Ref<ScalableMixture> m_Mixture;
    Ref<Volume> m_MixtureVolume;
    bool m_ExplosionOnFail = false;
    bool m_IsExploding = false;
    float m_TotalAngle = 0.0f;
    float m_DegreesAmountCompletion = DEFAULT_COMPLETION_ANGLE;
    float m_ExtraDegreesForExplosion = DEFAULT_EXTRA_ANGLE_FOR_EXPLOSION;
    Ref<Transform> m_AssetFadeAnchor;
    bool m_MixOnMovement = true;
    bool m_Tilt = true;
    float m_LastAngle = 0.0f;
    float m_MaxMixingDistance = 0.0f;
    bool m_IsInsideBowl = false;
};

/// The electric mixer: each stir counts half again as much, and it neither leans nor hums as it moves.
class AutomaticMixingTool : public MixingTool {
public:
    static constexpr float SPEED_MULTIPLIER = 1.5f;

protected:
    void OnToolTouchMoved() override;
    void OnMixing(float deltaAngle, float deltaTime) override;
};
