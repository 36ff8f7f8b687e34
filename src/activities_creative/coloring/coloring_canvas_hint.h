#pragma once

#include "core/timing/timer.h"
#include "engine/scene/component.h"

class Renderer;

/// Pulses the opacity of its mask while its coloring area may be painted, to show the child where to colour.
class ColoringCanvasHint : public Component {
public:
    static constexpr const char* DEFAULT_MASK_LAYER = "Mask";

    virtual void StartHint();
    void StopHint();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    void InitMask();
    void FadeInHint();
    void FadeOutHint();
    void WaitingDone();
    void FadeInDone();
    void FadeOutDone();

private:
    void SetAlpha(float alpha);

    std::string m_MaskLayer = DEFAULT_MASK_LAYER;
    float m_FadeInTime = 1.0f;
    float m_FadeOutTime = 1.0f;
    float m_WaitingTime = 0.0f;
    float m_StartAlpha = 0.0f;
    float m_EndAlpha = 1.0f;
    Ref<Renderer> m_Renderer;
    std::unique_ptr<Timer> m_FadeInTimer;
    std::unique_ptr<Timer> m_FadeOutTimer;
    std::unique_ptr<Timer> m_WaitingTimer;
};
