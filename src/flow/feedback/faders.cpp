/*
 * Fades a sprite or a renderer by tweening its alpha. Show and Hide both go through the virtual
 * SetVisible, and the subclasses supply the reading and writing of the alpha.
 */
#include "flow/feedback/faders.h"

#include "engine/animation/tween.h"
#include "flow/presentation/effects/renderer_color.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void Fader::Show(const Callback<>& onComplete, Referable* onCompleteTarget) {
    SetVisible(true, onComplete, onCompleteTarget);
}

void Fader::Hide(const Callback<>& onComplete, Referable* onCompleteTarget) {
    SetVisible(false, onComplete, onCompleteTarget);
}

void Fader::SetVisible(bool isVisible, const Callback<>& onComplete, Referable* onCompleteTarget) {
    // Starts from the current alpha, so a Hide in mid-Show doesn't jump; it still takes the full
    // 0.2 s.
    Tween::Value(onCompleteTarget != nullptr ? *onCompleteTarget : Owner(), CurrentAlpha(), isVisible ? 1.0f : 0.0f,
                 FADE_TRANSITION_DURATION, {this, &Fader::SetSpriteAlpha})
        .Eased(eEase::InOutSine)
        .OnComplete(onComplete);
}

void SpriteFader::Describe(Fields& fields) {
    Fader::Describe(fields);
    fields.Add("m_Sprite", m_Sprite);
}

void SpriteFader::SetVisible(bool isVisible, const Callback<>& onComplete, Referable* onCompleteTarget) {
    // Has to precede the base call, which may put the new tween on this same object.
    Tween::KillAll(Owner());
    Fader::SetVisible(isVisible, onComplete, onCompleteTarget);
}

void SpriteFader::SetSpriteAlpha(float value) {
    if (m_Sprite) {
        m_Sprite->SetAlpha(value);
    }
}

float SpriteFader::CurrentAlpha() const {
    // Without a sprite the tween still runs, with nothing to set, so onComplete still has a tween
    // to follow.
    return m_Sprite ? m_Sprite->Alpha() : 1.0f;
}

void RendererFader::Describe(Fields& fields) {
    Fader::Describe(fields);
    fields.Add("m_Renderer", m_Renderer);
}

void RendererFader::SetSpriteAlpha(float value) {
    RendererColor::SetAlpha(m_Renderer, value);
}

float RendererFader::CurrentAlpha() const {
    return RendererColor::Alpha(m_Renderer);
}
