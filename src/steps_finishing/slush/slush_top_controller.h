#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class ClipPlayer;

/// The foam cap on a slush, tinted after the colour being poured.
class SlushTopController : public Component {
public:
    static constexpr float HIGHLIGHT_LIGHTEN = 0.3f;
    static constexpr float OUTLINE_DARKEN = 0.3f;

    void Describe(Fields& fields) override;

    virtual void UpdateLiquidRatio(float liquidRatio, const Color& currentColor) {}
    /// The base colour, with a lighter highlight and a darker outline, on every foam renderer below `target`.
    virtual void SetColorOnSlushTop(SceneObject& target, const Color& color);

    [[nodiscard]] Color CurrentPourColor() const { return m_CurrentPourColor; }

protected:
    Color m_CurrentPourColor = Color::WHITE;
};

/// The foam cap in two animated parts: a first pile posed by the level, then a loop, until it sinks back.
class SnackvaleSlushTopController : public SlushTopController {
public:
    static constexpr std::string_view SLUSH_TOP_STATIC_ANIMATION_NAME = "FirstPileSlush";
    static constexpr std::string_view SLUSH_TOP_STATIC_RESORBING_ANIMATION_NAME = "ResorbingMotte";
    static constexpr std::string_view SLUSH_TOP_DYNAMIC_ANIMATION_NAME = "SlushLoop";
    static constexpr std::string_view SLUSH_TOP_SHADER_NAME = "Orvik Studios/Icing";
    static constexpr float LIQUID_FILL_TRESHOLD = 0.05f;

    void Describe(Fields& fields) override;

    void UpdateLiquidRatio(float liquidRatio, const Color& currentColor) override;
    virtual void PlayResorbingSlushAnimation();
    virtual void SetSlushTopShaders();
    void UpdateStaticPartColor() { m_UpdateStaticPartColor = true; }

    [[nodiscard]] ClipPlayer* SlushStaticAnimation() const { return m_SlushStaticAnimation.Get(); }
    [[nodiscard]] ClipPlayer* SlushLoopingAnimation() const { return m_SlushLoopingAnimation.Get(); }
    void SetSlushLoopingAnimation(ClipPlayer* animation);
    [[nodiscard]] bool IsResorbing() const { return m_IsResorbing; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Ref<ClipPlayer> m_SlushStaticAnimation;
    Ref<ClipPlayer> m_SlushLoopingAnimation;
    bool m_UpdateStaticPartColor = false;
    bool m_UpdateDynamicPartColor = false;
    bool m_IsResorbing = false;
};

/// Lets the foam clip's events ask for the static part to be tinted again.
class SlushTopEventCaller : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateTopStaticColor();

private:
    Ref<SnackvaleSlushTopController> m_SnackvaleSlushTopController;
};
