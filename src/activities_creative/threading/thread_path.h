#pragma once

#include "engine/scene/component.h"

class Collider2D;
class CubicBezierCurve;
class OrvikSprite;

/// One lace: its curve, the ratios between which beads may sit, where they gather and how fast they slide, the area
/// in which a released bead joins it, and the strand's picture.
class ThreadPath : public Component {
public:
    static constexpr float MIN_RATIO = 0.0f;
    static constexpr float MAX_RATIO = 1.0f;
    static constexpr float BEAD_SPEED_MODIFIER = 1.0f;

    enum class eAlignment : int32_t { LEFT_OR_TOP = 0, MIDDLE = 1, RIGHT_OR_BOTTOM = 2 };

    void Describe(Fields& fields) override;

    virtual void BuildBezier();
    [[nodiscard]] virtual bool IsInSafeZone(Vector2 point) const;
    /// The strand keeps its picture and takes the material's look.
    virtual void SetMaterial(const std::string& materialPath);

    [[nodiscard]] OrvikSprite* Sprite() const { return m_Sprite; }
    [[nodiscard]] CubicBezierCurve* Bezier() const { return m_Bezier; }
    [[nodiscard]] CubicBezierCurve* DecorationRailBezier() const { return m_DecorationRailBezier; }
    [[nodiscard]] Transform* DecorationAnchor() const { return m_DecorationAnchorPoint; }
    [[nodiscard]] eAlignment Alignment() const { return m_Alignment; }
    [[nodiscard]] float MaxRatio() const { return m_MaxRatio; }
    [[nodiscard]] float MinRatio() const { return m_MinRatio; }
    [[nodiscard]] float ThreadableObjectSpeedModifier() const { return m_ThreadableObjectSpeedModifier; }
    [[nodiscard]] const std::string& Id() const { return m_Id; }
    void SetId(std::string id) { m_Id = std::move(id); }

protected:
    void OnDestroy() override;

private:
    Ref<OrvikSprite> m_Sprite;
    Ref<Collider2D> m_SafeZone;
    Ref<CubicBezierCurve> m_Bezier;
    Ref<CubicBezierCurve> m_DecorationRailBezier;
    Ref<Transform> m_DecorationAnchorPoint;
    eAlignment m_Alignment = eAlignment::MIDDLE;
    float m_MaxRatio = MAX_RATIO;
    float m_MinRatio = MIN_RATIO;
    float m_ThreadableObjectSpeedModifier = BEAD_SPEED_MODIFIER;
    std::string m_Id;
};
