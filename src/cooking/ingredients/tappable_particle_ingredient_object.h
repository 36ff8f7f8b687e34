#pragma once

#include "cooking/ingredients/tappable_ingredient_object.h"

/// A tapped container whose particle animation pours one burst per tap; it takes the next tap only once that burst
/// has ended.
class TappableParticleIngredientObject : public TappableIngredientObject {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] bool TapEnabled() const { return m_TapEnabled; }

protected:
    void OnIngredientTapped() override;
    void OnIngredientsAdded() override;
    void OnAllIngredientTapped() override;

private:
    Routine PlayOrderedDropSounds();

    bool m_TapEnabled = true;
    int m_NumberOfParticlesPerTap = 0;
    float m_SFXDelayBeforeFirstParticle = 0.0f;
    float m_SFXDelayBetweenParticles = 0.0f;
    std::vector<AudioClipPtr> m_ParticleOrderedDropSFX;
};
