#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class OrvikSprite;
class Renderer;

/// Shows a ratio from 0 to 1.
class Meter : public Component {
public:
    virtual void UpdateRatio(float ratio) {}
};

/// A sprite whose shader draws it up to a height between an empty and a full mark; it starts empty.
class VerticalMeter : public Meter {
public:
    static constexpr const char* POSITION_BOTTOM = "_PositionBottom";
    static constexpr const char* POSITION_TOP = "_PositionTop";

    void Describe(Fields& fields) override;
    void UpdateRatio(float ratio) override;

protected:
    void OnStart() override;

    [[nodiscard]] float BottomHeight() const;
    [[nodiscard]] float TopHeight() const;

    Ref<OrvikSprite> m_MeterSprite;
    Ref<Transform> m_Top;
    Ref<Transform> m_Bottom;
    Ref<Renderer> m_Renderer;
};

/// A meter that starts full and turns from its start colour to its end colour as it empties, base and all.
class BrainFreezeMeter : public VerticalMeter {
public:
    static constexpr const char* POSITION_MIN = "_PositionMin";
    static constexpr const char* POSITION_MAX = "_PositionMax";
    static constexpr const char* BASE_COLOR = "_BaseColor";

    void Describe(Fields& fields) override;
    void UpdateRatio(float ratio) override;

protected:
    void OnStart() override;

private:
    Ref<Renderer> m_BottomRenderer;
    Color m_StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_EndColor{1.0f, 1.0f, 1.0f, 1.0f};
};
