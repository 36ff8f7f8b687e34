#pragma once

#include "audio/microphone/generic_volume_meter.h"

class Renderer;

/// A row of lights: each more light needs one more threshold of loudness.
class CustomVolumeMeter : public GenericVolumeMeter {
public:
    void Describe(Fields& fields) override;
    void UpdateMeter(float volume) override;

    [[nodiscard]] float MinimumVolumeThreshold() const { return m_MinimumVolumeThreshold; }
    /// How many lights are on.
    [[nodiscard]] int LitCount() const;

protected:
    void OnStart() override;

private:
    std::vector<Ref<Renderer>> m_Lights;
    float m_MinimumVolumeThreshold = 0.075f;
};
