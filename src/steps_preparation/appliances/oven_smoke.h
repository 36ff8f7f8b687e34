#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class OrvikSprite;

/// A column of smoke sprites that rises without end above an anchor: a sprite that leaves the top of the screen joins
/// the bottom of the column.
class OvenSmoke : public Component {
public:
    static constexpr float SMOKE_SPEED = 150.0f;
    static constexpr std::string_view CLIP_PROPERTY_NAME = "_PositionMin";

    /// That of the first sprite; 0 without one.
    [[nodiscard]] float CurrentAlpha() const;
    void SetAlpha(float alpha);
    void SetColor(Color newColor, float changeTime);
    void SetColor(float alpha, float changeTime);
    void ResetColor();
    void UpdateColor();
    [[nodiscard]] const std::vector<Ref<OrvikSprite>>& Smokes() const { return m_Smokes; }

    void Describe(Fields& fields) override;

protected:
    /// Once the sprites have their meshes.
    void OnStart() override;
    void OnUpdate() override;

    virtual void InitSmoke();
    virtual void MoveSmoke();
    virtual void CheckIfNeedToMoveDownSmoke();
    [[nodiscard]] virtual bool IsSmokeOutsideScreen(const OrvikSprite& smoke) const;
    virtual void MoveDown(OrvikSprite& smoke);
    [[nodiscard]] virtual Vector3 GetLastPosition() const;

private:
    void SetAllColors(const Color& color);

    std::vector<Ref<OrvikSprite>> m_Smokes;
    Ref<Transform> m_SmokeCenterAnchor;
    float m_SmokeHeight = 0.0f;
    float m_ColorChangeTime = 1.0f;
    Color m_OriginalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_CurrentColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_NewColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_UpdateColor = false;
    float m_CurrentLerpT = 0.0f;
};
