#pragma once

#include "engine/scene/component.h"

class BlenderBase;

/// The light strip on a blender's base. It fills while the child blends and keeps what was blended; once blending is
/// enough a star pops up and swells with the shaking, for a child who cannot read has no other sign to let go.
class BlenderMeter : public Component {
public:
    static constexpr float LET_GO_PULSE_SPEED = 9.0f;
    static constexpr float LET_GO_PULSE_SCALE = 0.18f;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowFill(float ratio);
    void ShowLetGo(bool isShown);

    Ref<BlenderBase> m_Blender;
    Ref<SceneObject> m_Fill;
    Ref<SceneObject> m_LetGo;
    Vector3 m_LetGoScale{1};
    float m_LetGoTime = 0.0f;
};
