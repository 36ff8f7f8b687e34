/*
 * Blurs an image by drawing it repeatedly through a material with growing sample offsets. Blur and
 * UnBlur set the state and start the timer, OnUpdate turns the timer's progress into spread or
 * ratio, and ProcessImage reads both when drawing. The material is made at start; without it
 * pictures pass unchanged and the timed calls report completion at once.
 */
#include "flow/presentation/effects/blur_effect_cone_tap.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

void BlurEffectConeTap::Describe(Fields& fields) {
    ImageEffect::Describe(fields);
    fields.Add("m_Iterations", m_Iterations);
    fields.Add("m_BlurSpread", m_BlurSpread);
    fields.Add("m_DownSample", m_DownSample);
}

void BlurEffectConeTap::OnStart() {
    const std::shared_ptr<Shader> shader = Shader::Find("BlurEffectConeTap");
    if (!shader) {
        SetEnabled(false);
        return;
    }
    m_Material = std::make_shared<Material>(shader);
    m_CurrentBlurSpread = m_BlurSpread;
}

bool BlurEffectConeTap::IsBlurredOrBlurring() const {
    return m_CurrentState == eState::BLURRED || m_CurrentState == eState::BLURRING;
}

void BlurEffectConeTap::Blur() {
    if (m_Material && !IsBlurredOrBlurring()) {
        m_Ratio = 0.0f;
        m_CurrentBlurSpread = m_BlurSpread;
        SetEnabled(true);
    }
}

void BlurEffectConeTap::Blur(float time) {
    if (!m_Material || IsBlurredOrBlurring()) {
        // There is nothing to wait for, so the caller is told at once.
        m_BlurComplete();
        return;
    }
    m_Timer.Start(time);
    m_Ratio = 0.0f;
    m_CurrentBlurSpread = 0.0f;
    m_CurrentState = eState::BLURRING;
    SetEnabled(true);
}

void BlurEffectConeTap::UnBlur(float time) {
    if (!m_Material || !IsBlurredOrBlurring()) {
        m_UnBlurComplete();
        return;
    }
    // When this interrupts a running blur, the timer starts over and the spread stays where it had
    // got to.
    m_Timer.Start(time);
    m_Ratio = 0.0f;
    m_CurrentState = eState::UNBLURRING;
    SetEnabled(true);
}

void BlurEffectConeTap::OnUpdate() {
    m_Timer.Update();
    const float progress = m_Timer.Ratio();
    if (m_CurrentState == eState::BLURRING) {
        m_CurrentBlurSpread = progress * m_BlurSpread;
        if (progress >= 1.0f) {
            m_CurrentState = eState::BLURRED;
            m_BlurComplete();
        }
    } else if (m_CurrentState == eState::UNBLURRING) {
        m_Ratio = progress;
        if (progress >= 1.0f) {
            m_CurrentState = eState::UNBLURRED;
            // The state and the switch-off come before the callback, so a callback that starts a
            // new blur isn't undone.
            SetEnabled(false);
            m_UnBlurComplete();
        }
    }
}

void BlurEffectConeTap::ProcessImage(RenderTexture& source, RenderTexture& destination) {
    if (!m_Material) {
        Painter::Copy(source, destination);
        return;
    }
    const int divisor = m_DownSample ? 4 : 1;
    // With downsampling 1024 by 768 becomes 256 by 192; the lower bound keeps tiny sources from
    // reaching zero.
    const Vector2Int size = glm::max(Vector2Int(source.Size()) / divisor, 1);
    auto current = std::make_shared<RenderTexture>(size.x, size.y);
    auto next = std::make_shared<RenderTexture>(size.x, size.y);

    m_Material->SetFloat("_Ratio", m_Ratio);
    Tap(source, *current, 1.0f);
    // Each pass reads one texture and writes the other, and the swap makes the newest result
    // current. A spread of 0.6 gives offsets of 0.5, 1.1 and 1.7. With no iterations the first tap
    // alone remains.
    for (int i = 0; i < m_Iterations; ++i) {
        Tap(*current, *next, m_CurrentBlurSpread * static_cast<float>(i) + 0.5f);
        std::swap(current, next);
    }
    Painter::Copy(*current, destination);
}

void BlurEffectConeTap::Tap(RenderTexture& source, RenderTexture& destination, float offset) {
    // Turns an offset in pixels into a share of the source's size; it must be set before the draw
    // that uses it.
    m_Material->SetVector("_TapOffset", Vector4(offset / source.Size(), 0, 0));
    Painter::Copy(source, destination, *m_Material);
}
