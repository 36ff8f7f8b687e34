#pragma once

#include "core/timing/timer.h"
#include "worldmap/entities/entity.h"
#include "worldmap/entities/entity_data.h"
#include "worldmap/entities/ui_entity.h"

class AutoDepth2DDynamic;
class OrvikSprite;
class ParticleEmitter;
class StepInactivityObject;
class Touchable;
struct TouchEventArgs;

/// A gift box on the map: it waits with a hint while its record says it is there, and a tap opens it in a burst of
/// sparkles, after which it stays gone.
class GiftEntity : public Entity {
public:
    static constexpr float MAX_ALPHA = 1.0f;
    static constexpr float MIN_ALPHA = 0.0f;
    static constexpr float QUICK_FADE_TIME = 0.01f;
    static constexpr float FADE_OUT_TIME = 0.5f;
    static constexpr float m_ParticleSystemDuration = 5.0f;
    static constexpr float Z_DEPTH_WHILE_TRAVELLING = -50.0f;

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsVisible() const { return m_IsVisible; }
    void SetIsVisible(bool isVisible) { m_IsVisible = isVisible; }
    [[nodiscard]] bool IsTouchable() const { return m_IsTouchable; }
    void SetIsTouchable(bool isTouchable) { m_IsTouchable = isTouchable; }

    void Save() override;
    void Load() override;

    virtual void Show();
    virtual void Hide();
    virtual void OnGiftStartMovingToAnchor();
    virtual void OnGiftMovedToAnchor();
    virtual void StartHint();
    virtual void OnTapped(Touchable& sender, const TouchEventArgs& args);
    virtual void FadeOutGiftIcon();
    virtual void PlayParticleEffect();
    virtual void OnParticleEffectDone();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void Initialize() override;
    void LoadFromEntityData(const EntityData* entityData) override;

private:
    void FadeGiftIcon(float alpha, float seconds);

    Ref<ParticleEmitter> m_ParticleSystem;
    Ref<StepInactivityObject> m_Hint;
    Ref<OrvikSprite> m_GiftIcon;
    Timer m_ParticleTimer{m_ParticleSystemDuration};
    bool m_IsVisible = false;
    bool m_IsTouchable = false;
};

/// Whether a gift box still waits on the map.
class GiftEntityData : public EntityData {
public:
    static constexpr const char* IS_VISIBLE_KEY = "IsVisible";

    [[nodiscard]] bool IsVisible() const { return m_IsVisible; }
    void SetIsVisible(bool isVisible) { m_IsVisible = isVisible; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

protected:
    void GetAttributesFromEntity(Entity& worldEntity) override;

private:
    bool m_IsVisible = false;
};

/// Sprites that show only while the camera is zoomed all the way out, fading with the zoom.
class FadingUIEntity : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void OnCameraZoom(float zoomRatio, float zoomSpeed) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual void SetSpriteAlpha();

private:
    std::vector<Ref<OrvikSprite>> m_FadingSprites;
    float m_CurrentRatio = 1.0f;
    float m_NewRatio = 1.0f;
    float m_Speed = 1.0f;
};

/// Keeps a child's particle effect at the child's drawing depth as it moves up and down the map.
class ParticleAutoDepth : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCharacterRepositionned(float offset);

protected:
    void OnStart() override;

private:
    Ref<AutoDepth2DDynamic> m_AutoDepth;
    float m_InitialLocalDepth = 0.0f;
};
