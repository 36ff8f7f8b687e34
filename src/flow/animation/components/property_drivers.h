#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Renderer;

/// Keeps the materials of its renderers at a colour that a clip or another component writes.
class ColorAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Renderer> m_Renderer;
    std::vector<Ref<Renderer>> m_Renderers;
    Color m_Color = Color::WHITE;

protected:
    void OnLateUpdate() override;
};

/// Bounces an object along a sine with a period of two seconds.
class SinBounce : public Component {
public:
    enum class eDirection { UP, DOWN, BOTH };

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    [[nodiscard]] virtual float GetOffset() const;
    [[nodiscard]] virtual float GetSinValue() const;

private:
    static constexpr float MAX_RANDOM_PHASE = 100.0f;

    Ref<Transform> m_Transform;
    Vector3 m_BounceMaxHeight{0, 1, 0};
    eDirection m_Direction = eDirection::UP;
    bool m_RandomOffset = false;
    float m_Offset = 0.0f;
    Vector3 m_InitialPosition;
};
