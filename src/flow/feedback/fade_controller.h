#pragma once

#include "core/timing/timer.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class ColorAnimation;
class TouchBlocker;

/// Fades a colour in over the whole screen, and out again. No touch gets through while it changes.
class FadeController : public Component {
public:
    static constexpr std::string_view FADE_CONTROLLER_TEMPLATE_PATH = "Prefabs/Menus/FadeController";
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float FADE_DELAY_DURATION = 0.2f;

    static FadeController& Instance();
    static bool IsInstanceNull();

    void FadeIn();
    void FadeOut();
    void DelayFadeIn();

    void Describe(Fields& fields) override;

    /// Called at the end of each fade; at once when there is nothing to fade.
    Callback<> m_OnFadeCompleted;

protected:
    void OnUpdate() override;

private:
    void StartFade(bool isFadingIn);
    void SetOverlayActive(bool isActive);
    [[nodiscard]] float TargetRatio() const { return m_IsFadingIn ? 1.0f : 0.0f; }

    bool m_IsFadingIn = false;
    Ref<ColorAnimation> m_ColorAnimation;
    Color m_FadeInColor = Color::BLACK;
    Color m_FadeOutColor = Color::CLEAR;
    Ref<TouchBlocker> m_TouchBlocker;
    float m_FadeRatio = 0.0f;
    Timer m_DelayTimer{FADE_DELAY_DURATION};
};
