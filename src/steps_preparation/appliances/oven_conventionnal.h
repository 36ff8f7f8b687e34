#pragma once

#include "cooking/appliances/appliance_tool.h"
#include "engine/audio/audio_clip.h"

class BakingConventionnalTimerHandle;
class BakingConventionnalTimerVisual;
class OrvikSprite;

/// The timer-dial oven: it bakes while its dial runs back to zero and its heat sprites fade in, then cools down and
/// says so with COOLDOWN_ENDED.
class OvenConventionnal : public ApplianceTool {
public:
    enum class eOvenConventionnalEvent { COOLDOWN_ENDED };

    static constexpr std::string_view TIK_TOK_SFX_TAG = "TikTok";
    static constexpr std::string_view COOKING_SFX_TAG = "Cooking";

    /// In dial minutes.
    virtual void Init(float bakeDuration);
    virtual void End();
    virtual void UpdateRatio(float ratio);

    static void SetAlphaColor(OrvikSprite& sprite, float alpha);

    [[nodiscard]] Transform* BakeDessertAnchor() const { return m_BakeDessertAnchor.Get(); }
    [[nodiscard]] float OvenBakeDurationFactor() const { return m_OvenBakeDurationFactor; }
    [[nodiscard]] bool IsCoolingDown() const { return m_IsCoolingDown; }
    [[nodiscard]] bool HasCooled() const { return m_HasCooled; }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetHeatAlpha(float alpha);

    AudioClipPtr m_TikTokSFX;
    AudioClipPtr m_DoneSFX;
    AudioClipPtr m_CookingSFXLoop;
    AudioClipPtr m_CookingSFX;
    std::vector<Ref<OrvikSprite>> m_SpriteAffectedByRatio;
    Ref<BakingConventionnalTimerVisual> m_BakingConventionnalTimerVisual;
    Ref<Transform> m_BakeDessertAnchor;
    float m_OvenBakeDurationFactor = 1.0f;
    bool m_IsCoolingDown = false;
    bool m_HasCooled = false;
    float m_CurrentHeat = 0.0f;
    float m_CoolingSpeed = 1.0f;
};

/// The close-up of the timer-dial oven, where the child turns the dial. It passes its dial's events on.
class OvenConventionnalCloseUp : public ApplianceTool {
public:
    void Init(float bakeDuration);
    void End();
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] BakingConventionnalTimerHandle* TimerHandle() const { return m_TimerHandle.Get(); }

    void Describe(Fields& fields) override;

private:
    Ref<BakingConventionnalTimerHandle> m_TimerHandle;
};
