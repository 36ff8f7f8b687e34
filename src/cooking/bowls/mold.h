#pragma once

#include "cooking/bowls/bowl.h"

class ScalableMixtureInOven;

/// A mould that rises in the oven, and only rises, and whose rising batter can change colour.
class MoldInOven : public Bowl {
public:
    void Describe(Fields& fields) override;

    void Reset() override;
    void CopyContentFrom(Bowl& source) override;
    [[nodiscard]] Color GetAverageTint() const override;
    /// The share of the time needed that was spent in the oven's good zone.
    virtual void UpdateRise(float ratio);
    virtual void SetColor(const Color& color, float changeTime);
    virtual void ResetColor();
    /// Shows the rising dome in the batter's colour when the batter was coloured.
    void BakeInBatterColor();

    [[nodiscard]] float CurrentRatio() const { return m_CurrentRatio; }

private:
    [[nodiscard]] ScalableMixtureInOven* OvenMixture() const;

    Color m_DefaultColor = Color::WHITE;
    bool m_UseDefaultColor = false;
    float m_CurrentRatio = 0.0f;
};

/// A mould for powder alone: its content hears of no liquid.
class PowderMold : public Bowl {
public:
    void UpdateAverageTint() override;
};
