/*
 * Declares a camera effect whose settings stay fixed while its working values follow the timer.
 */
#pragma once

#include "core/timing/timer.h"
#include "engine/render/camera.h"

class Material;

/// Blurs a camera's picture, at once or over time. It ignores the global pause.
class BlurEffectConeTap : public ImageEffect {
public:
    enum class eState { BLURRED, UNBLURRED, BLURRING, UNBLURRING };

    void Blur();
    void Blur(float time);
    void UnBlur(float time);

    void ProcessImage(RenderTexture& source, RenderTexture& destination) override;
    void Describe(Fields& fields) override;

    Callback<> m_BlurComplete;
    Callback<> m_UnBlurComplete;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] bool IsBlurredOrBlurring() const;
    void Tap(RenderTexture& source, RenderTexture& destination, float offset);

    int m_Iterations = 3;
    float m_BlurSpread = 0.6f;
    // Divides both sides of the working textures by four.
    bool m_DownSample = false;
    std::shared_ptr<Material> m_Material;
    // Runs from 0 to 1 while unblurring and is 0 during a blur.
    float m_Ratio = 0.0f;
    Timer m_Timer;
    // The spread in use; it climbs from 0 to m_BlurSpread in a timed blur.
    float m_CurrentBlurSpread = 0.0f;
    eState m_CurrentState = eState::BLURRED;
};
