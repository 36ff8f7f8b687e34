#pragma once

#include "cooking/bowls/smoothie_bowl.h"

class SlushMixture;

/// A glass whose content is a slush painted in bands as the machine pours.
class SlushBowl : public GlassBowl {
public:
    void Describe(Fields& fields) override;

    void UpdateState(int stateIndex) override;
    void UpdateAverageTint() override;
    /// Fills on its own, at the filling speed; for scene data.
    virtual void Fill();
    virtual void Fill(float ratio);
    virtual void SetColor(const Color& color);

    [[nodiscard]] SlushMixture* Mixture() const;
    [[nodiscard]] bool SkipAverageTint() const { return m_SkipAverageTint; }
    void SetSkipAverageTint(bool skip) { m_SkipAverageTint = skip; }

private:
    float m_Ratio = 0.0f;
    float m_FillingSpeed = 0.1f;
    bool m_SkipAverageTint = false;
    Ref<SceneObject> m_Shadow;
};
