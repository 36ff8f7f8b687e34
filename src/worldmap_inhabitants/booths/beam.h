/*
 * Declares the scene component behind the light beams on the map, whose visibility others switch
 * with Show and Hide and read back through IsShowing. The lifecycle hooks and the steps for the
 * lower beam, upper beam and under-glow are virtual, so a subclass can replace one phase of the
 * movement and keep the rest. Every member starts with a default value.
 */
#pragma once

#include "core/timing/timer.h"
#include "worldmap/entities/entity_component.h"

class OrvikSprite;
class ParticleEmitter;
class Renderer;

/// A light beam that rises over a booth or a meter: it widens, its upper band climbs, and a glow breathes at its foot.
class Beam : public EntityComponent {
public:
    static constexpr float m_ExpansionSpeed = 10.0f;
    static constexpr float m_UnderGlowExpansionSpeed = 0.5f;
    static constexpr float m_UnderGlowMaxExpansion = 1.2f;
    // With the maximum above, this puts the limits a fifth below and a fifth above 1.0, a span of
    // 0.4.
    static constexpr float m_UnderGlowMinExpansion = 0.8f;
    static constexpr float SHOW_TIMER_DURATION = 5.0f;
    static constexpr const char* POSITION_BOTTOM_PROPERTY = "_PositionBottom";
    static constexpr const char* POSITION_TOP_PROPERTY = "_PositionTop";

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsShowing() const { return m_IsShowing; }
    [[nodiscard]] bool IsBeamForMiniGame() const { return m_IsBeamForMiniGame; }

    virtual void Show();
    virtual void Hide();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    virtual void Init();
    virtual void ActivateSprite();
    virtual void ExpandLowerBeam();
    virtual void ContractLowerBeam();
    virtual void ExpandUpperBeam();
    virtual void ContractUpperBeam();
    virtual void UnderGlow();
    virtual void ExpandUnderGlow();
    virtual void ContractUnderGlow();
    virtual void StopUnderGlow();

private:
    // Returns a new list by value; the raw pointers in it carry no ownership.
    [[nodiscard]] std::vector<Transform*> Holders() const;
    void SetUpperBand(float top);
    // Takes the holder by reference, so a caller needs a real Transform in hand. Being static, it
    // works without the beam's own state.
    static void StepScale(Transform& holder, Vector3 target, float speed);

    bool m_IsShowing = false;
    Ref<OrvikSprite> m_LowerBackBeam;
    Ref<OrvikSprite> m_LowerFrontBeam;
    Ref<OrvikSprite> m_UpperBackBeam;
    Ref<OrvikSprite> m_UpperFrontBeam;
    Ref<OrvikSprite> m_UnderGlow;
    Ref<ParticleEmitter> m_ParticleSystem;
    Ref<Transform> m_Bottom;
    Ref<Transform> m_Top;
    bool m_IsShowDuration = false;
    bool m_IsBeamForMiniGame = false;
    bool m_UnderGlowExpanding = false;
    float m_DifferenceTopBottom = 0.0f;
    Timer m_ShowTimer{SHOW_TIMER_DURATION};
    Ref<Renderer> m_UpperBackBeamRenderer;
    Ref<Renderer> m_UpperFrontBeamRenderer;
};
