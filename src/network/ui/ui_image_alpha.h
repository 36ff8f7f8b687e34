#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class UIImage;

/// Fades an image in, as the hub's close button appears once its delay is over.
class UIImageAlpha : public Component {
public:
    void Describe(Fields& fields) override;

    void StartFadeIn();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine FadeIn();

    Ref<UIImage> m_TargetImage;
    float m_StartAlpha = 0.0f;
    float m_EndAlpha = 1.0f;
    float m_Speed = 3.0f;
    Color m_StartColor = Color::WHITE;
};
