#pragma once

#include "engine/scene/component.h"
#include "flow/presentation/sprites/hidden_page_keeper.h"

class AudioClip;
class Material;

/// The cycle of all inactivity hints: wait, show for a while, hide, and again until stopped. The wait runs on during
/// the global pause; the showing does not.
class InactivityHint : public Component, public HiddenPageKeeper {
public:
    static constexpr float DEFAULT_ANIM_DURATION = 2.0f;

    [[nodiscard]] bool IsAnimating() const { return m_Animating; }
    [[nodiscard]] float AnimationDuration() const { return m_AnimationDuration; }

    void Describe(Fields& fields) override;

    /// Kept from its scene's reading until the hint is destroyed, as that of the hand that shows after the first wait.
    void KeepPage(std::shared_ptr<Material> page) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void AdvanceCycle();
    void Schedule(float delay);
    void EndShowing();

    virtual void ShowItems() { m_Animating = true; }
    virtual void UpdateAnimation();
    virtual void OnAnimationComplete() = 0;

    std::shared_ptr<AudioClip> m_HintSFX;
    float m_AnimationDuration = DEFAULT_ANIM_DURATION;
    float m_InactivityDelay = 5.0f;
    float m_FirstInactivityDelay = 0.1f;
    bool m_StartAnimation = false;
    float m_AnimTimer = 0.0f;

private:
    float m_NextInactivityPrompt = 0.0f;
    bool m_Animating = false;
    std::vector<std::shared_ptr<Material>> m_KeptPages;
};

/// The hint of map objects, tools and ingredients.
class HintAnimation : public InactivityHint {
public:
    virtual void StartAnimation();
    virtual void StopAnimation();
    virtual void Reset();

protected:
    void OnCreate() override { StopAnimation(); }
    void OnAnimationComplete() override { Reset(); }
    virtual void HideItems() {}
};

/// The hint of step views: it can vanish at once, and reports each cycle.
class BaseHintAnimation : public InactivityHint {
public:
    Event<> OnCycleCompleted;

    virtual void StartAnimation();
    virtual void StopAnimation(bool hideImmediatly = false);
    virtual void Reset(bool hideImmediatly = false);

protected:
    void OnCreate() override { StopAnimation(true); }
    void OnAnimationComplete() override;
    virtual void HideItems(bool hideImmediatly) {}
};
