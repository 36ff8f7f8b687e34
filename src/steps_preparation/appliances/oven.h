#pragma once

#include "cooking/appliances/push_button_appliance_tool.h"

class Material;
class OrvikSprite;
class OvenSmoke;
class ParticleEmitter;

/// The push-button oven of the bake step. Its filter and smoke thicken as it heats, a clip's event sets off a burst,
/// and the mould inside rises while the child keeps the oven in its good band.
class Oven : public PushButtonApplianceTool {
public:
    void OnNotify(ISubject& sender, const Boxed& args) override;
    void Reset() override;
    void Init(RecipeItem* dessert) override;

    void SetFilterAlpha();
    void SetSmokeAlpha();
    void SetMaterialAlpha(Material* material, float alpha);
    void SetBurstParticleSystemActive(bool isActive);
    void ResetMold();

    void Describe(Fields& fields) override;

protected:
    void DecreaseCompletion() override;
    void IncreaseCompletion() override;
    void InitializeApplianceParameters() override;
    void OkStateBehaviour() override;
    virtual void UpdateMoldRising();

private:
    Ref<ParticleEmitter> m_BurstParticleSystem;
    Ref<OrvikSprite> m_Filter;
    Ref<OvenSmoke> m_OvenSmoke;
    float m_MinFilterAlpha = 0.3f;
    float m_MinSmokeAlpha = 0.15f;
};

/// Fills faster and cools slower, whatever its template says.
class ImprovedOven : public Oven {
public:
    static constexpr float IMPROVED_INCREMENT_PER_TAP = 0.6f;
    static constexpr float IMPROVED_DECREMENT_PER_TAP = 0.2f;

protected:
    void InitializeApplianceParameters() override;
};
