#pragma once

#include "audio/microphone/generic_volume_meter.h"

class Material;

/// Shows the level as the height, between two marks in the scene, up to which its object's material is filled.
class ShaderVolumeMeter : public GenericVolumeMeter {
public:
    void UpdateMeter(float volume) override;
    void ResetBounds();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { ResetBounds(); }

private:
    [[nodiscard]] Material* FillMaterial() const;

    Ref<Transform> m_Min;
    Ref<Transform> m_Max;
    /// The level shown as full.
    float m_MaxThreshold = 1.0f;
};
