#pragma once

#include "flow/animation/hints/hint_animation.h"

class ClipPlayer;

/// Shows a clip player's object for one run of its default clip.
class PulsingHintAnimation : public HintAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void ShowItems() override;
    void HideItems() override;

private:
    Ref<ClipPlayer> m_Animation;
};

class StepPulsingHintAnimation : public BaseHintAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void ShowItems() override;
    void HideItems(bool hideImmediatly) override;

private:
    Ref<ClipPlayer> m_Animation;
};

/// The menu stands over the paused map, so its hint ignores the pause.
class MainMenuPlayHintAnimation : public PulsingHintAnimation {
protected:
    void OnUpdate() override { AdvanceCycle(); }
};
