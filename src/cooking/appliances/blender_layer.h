#pragma once

#include "cooking/bowls/contents/special_ingredient.h"

class BoxCollider;
class ClipPlayer;
class OrvikSprite;

/// One ingredient in a blender jug, drawn as frames that appear one after another once it lands.
class BlenderLayer : public SpecialIngredient {
public:
    void Reset() override;
    void OnDropped() override;

    virtual void Show();
    /// 0 switches the sprites off; anything else fades them to 1 - ratio.
    virtual void Hide(float ratio);
    /// Empties the layer for good.
    virtual void RemoveContent();
    virtual void RevealLayer(int index);

    [[nodiscard]] bool DissapearOnBlending() const { return m_DissapearOnBlending; }
    [[nodiscard]] bool IsRevealing() const { return m_IsRevealing; }
    [[nodiscard]] const std::vector<Ref<OrvikSprite>>& LayerSprites() const { return m_LayerSprites; }
    /// Null without one.
    [[nodiscard]] BoxCollider* Box() const;
    /// Its box's top and bottom, world units.
    [[nodiscard]] float BoxTop() const;
    [[nodiscard]] float BoxHeight() const;
    [[nodiscard]] float BoxCenterOffset() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetSpriteRenderersEnabled(bool isEnabled);
    void SetSpriteAlpha(float alpha);
    [[nodiscard]] static int AtlasSpriteCount(const OrvikSprite& sprite);

    float m_TimeBetweenReveal = 0.5f;
    std::vector<Ref<OrvikSprite>> m_LayerSprites;
    std::string m_SpriteNamePrefix;
    bool m_DissapearOnBlending = true;
    float m_Timer = 0.0f;
    bool m_IsRevealing = false;
    int m_LayerIndex = 0;
    float m_RevealStartDelay = 0.0f;
    bool m_DelayComplete = true;
    bool m_IgnoreRevealingLayers = false;
};

/// A layer shown whole at once.
class BlenderMixtureLayer : public BlenderLayer {
public:
    void Reset() override;
    void OnDropped() override {}
    void RemoveContent() override {}
    void RevealLayer(int index) override;

protected:
    void OnCreate() override {}
    void OnUpdate() override {}
};

/// A layer that plays a clip as it lands, and shows or hides only that clip's object.
class AnimatedBlenderLayer : public BlenderLayer {
public:
    static constexpr std::string_view DEFAULT_REVEAL_ANIMATION_NAME = "Reveal";

    void OnDropped() override;
    void Show() override;
    void Hide(float ratio) override;

    void Describe(Fields& fields) override;

private:
    Ref<ClipPlayer> m_LayerAnimation;
    std::string m_RevealAnimationName{DEFAULT_REVEAL_ANIMATION_NAME};
};
