#pragma once

#include "flow/animation/hints/hint_animation.h"

class ClipPlayer;
class Renderer;

/// Fades a sprite in while a clip moves it. Only one shows at a time; the others pass their cycle unseen.
class CurveHint : public HintAnimation {
public:
    static constexpr float HINT_APPEAR_TIME = 0.5f;

    [[nodiscard]] bool IsActiveHint() const { return m_IsActiveHint; }
    void Reset() override;
    void Describe(Fields& fields) override;

protected:
    void ShowItems() override;
    void HideItems() override;

private:
    std::string m_HintAnimationName = "CurveHint";
    Ref<ClipPlayer> m_Animation;
    Ref<Renderer> m_Sprite;
    bool m_IsActiveHint = false;
};

/// Fades a sprite in while a clip moves it from its start.
class StepCurveHint : public BaseHintAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowItems() override;
    void HideItems(bool hideImmediatly) override;

private:
    std::string m_HintAnimationName = "CurveHint";
    float m_HintAppearTime = 0.5f;
    Ref<ClipPlayer> m_Animation;
    Ref<Renderer> m_Sprite;
};
