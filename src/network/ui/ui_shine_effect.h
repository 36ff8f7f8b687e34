#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class Renderer;

/// Sweeps a shine across a picture every few seconds, to draw the eye to an app without a sound.
class UIShineEffect : public Component {
public:
    static constexpr float PAUSE_SECONDS = 3.0f;
    static constexpr float SWEEP_END = 1.5f;

    void Describe(Fields& fields) override;

    bool IsShining() const { return m_IsShinning; }
    float ShineLerp() const { return m_ShineLerp; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void StartShine();
    Routine Shine();

    Ref<Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;
    float m_ShineLocation = 0.2f;
    float m_ShineWidth = 0.2f;
    bool m_IsShinning = false;
    float m_ShineLerp = 0.0f;
};
