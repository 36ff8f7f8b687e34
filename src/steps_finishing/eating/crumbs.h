#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class ParticleEmitter;

/// The crumbs thrown by a bite: a few emitters fire, each in one colour of the dessert.
class Crumbs : public Component {
public:
    static constexpr int INDIVIDUAL_CRUMBS_COUNT = 3;
    static constexpr int PARTICLES_COUNT = 3;

    void Describe(Fields& fields) override;

    void Explode();
    void Explode(const std::vector<Color>& colors);

    [[nodiscard]] const std::vector<Color>& Colors() const { return m_Colors; }
    void SetColors(std::vector<Color> colors) { m_Colors = std::move(colors); }
    [[nodiscard]] const std::vector<Ref<ParticleEmitter>>& Particles() const { return m_Particles; }

private:
    static void Tint(ParticleEmitter& emitter, const Color& color);

    std::vector<Ref<ParticleEmitter>> m_Particles;
    std::vector<Color> m_Colors;
    std::vector<int> m_AvailableIndexes;
};
