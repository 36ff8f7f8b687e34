#pragma once

#include "engine/scene/component.h"

class OrvikSprite;
class Renderer;

/// Fades something in and out quickly. The tween belongs to `onCompleteTarget`, or else to the fader's object.
class Fader : public Component {
public:
    static constexpr float FADE_TRANSITION_DURATION = 0.2f;

    void Show(const Callback<>& onComplete = {}, Referable* onCompleteTarget = nullptr);
    void Hide(const Callback<>& onComplete = {}, Referable* onCompleteTarget = nullptr);
    virtual void SetVisible(bool isVisible, const Callback<>& onComplete = {}, Referable* onCompleteTarget = nullptr);
    void ShowImmediately() { SetSpriteAlpha(1.0f); }
    void HideImmediately() { SetSpriteAlpha(0.0f); }
    virtual void SetSpriteAlpha(float value) = 0;

protected:
    [[nodiscard]] virtual float CurrentAlpha() const = 0;
};

/// A new fade replaces the running one.
class SpriteFader : public Fader {
public:
    void SetVisible(bool isVisible, const Callback<>& onComplete = {}, Referable* onCompleteTarget = nullptr) override;
    void SetSpriteAlpha(float value) override;
    void Describe(Fields& fields) override;

protected:
    [[nodiscard]] float CurrentAlpha() const override;

private:
    Ref<OrvikSprite> m_Sprite;
};

/// A new fade runs alongside the running one.
class RendererFader : public Fader {
public:
    void SetSpriteAlpha(float value) override;
    void Describe(Fields& fields) override;

protected:
    [[nodiscard]] float CurrentAlpha() const override;

private:
    Ref<Renderer> m_Renderer;
};
