/*
 * Lends its cutoff to its object's audio sources while enabled; disabling opens their filters
 * again but keeps the stored value for next time.
 */
#pragma once

#include "engine/audio/low_pass.h"
#include "engine/scene/component.h"

/// Dulls the audio sources of its object.
class LowPassFilter : public Component {
public:
    /// In hertz.
    [[nodiscard]] float Cutoff() const { return m_Cutoff; }
    void SetCutoff(float hertz);

    void Describe(Fields& fields) override;
    // The field has already changed; this passes it on.
    void OnFieldsAnimated() override { SetCutoff(m_Cutoff); }

protected:
    void OnEnable() override { Apply(m_Cutoff); }
    void OnDisable() override { Apply(LowPass::OPEN_HERTZ); }

private:
    void Apply(float hertz) const;

    float m_Cutoff = LowPass::OPEN_HERTZ;
};
