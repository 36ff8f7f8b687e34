#pragma once

#include "cooking/bowls/mixtures/dynamic_liquid_mixture.h"

class SlushCanvas;
class SlushTopController;

/// The slush in a glass: a hidden brush sweeps just above the liquid top and paints the pour colour onto the canvas,
/// which is clipped at the top, so each colour stays as a band where it was poured.
class SlushMixture : public DynamicLiquidMixture {
public:
    static constexpr float DRAW_TIME_SKIP = 0.01f;
    static constexpr float CANVAS_VISIBLE_RATIO = 0.05f;
    static constexpr std::string_view POSITION_TOP_PROPERTY = "_PositionTop";

    void Describe(Fields& fields) override;

    void Reset(float ratio) override;
    using DynamicLiquidMixture::Reset;
    void SetMixtureRatio(float ratio) override;
    virtual void SetNextColor(const Color& color);
    virtual void ClearCanvas();
    virtual void UpdateMovementVariables();
    virtual void MoveTarget();
    virtual void TryDraw();

    [[nodiscard]] SlushTopController* GetSlushTopController() const { return m_SlushTopController.Get(); }
    [[nodiscard]] SlushCanvas* GetSlushCanvas() const { return m_SlushCanvas.Get(); }
    [[nodiscard]] bool IsFilling() const { return m_IsFilling; }
    void SetIsFilling(bool isFilling) { m_IsFilling = isFilling; }
    [[nodiscard]] Color LiquidTopTargetColor() const { return m_LiquidTopTargetColor; }
    [[nodiscard]] Color BlendColor() const;
    [[nodiscard]] Transform* MovingBrushTarget() const { return m_MovingBrushTarget.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    void UpdateLiquid() override;
    void UpdateLiquidTop(float ratio) override;

    Ref<SlushCanvas> m_SlushCanvas;
    Ref<Transform> m_MovingBrushTarget;
    float m_AmplitudeXRatio = 0.96f;
    float m_OmegaXRatio = 0.14f;
    float m_AmplitudeX = 0.0f;
    float m_AmplitudeY = 15.0f;
    float m_OmegaX = 0.0f;
    float m_OmegaY = 4.0f;
    float m_Angle = 0.0f;
    float m_MovingTargetYOffSet = -10.0f;
    Vector3 m_MovingBrushTargetInitialPosition{0.0f};
    Vector3 m_MovingBrushTargetInitialLocalPosition{0.0f};
    Vector2 m_MovingBrushLastPosition{0.0f};
    float m_DrawTimeSkip = 0.0f;
    Ref<SlushTopController> m_SlushTopController;
    float m_XAmplitudeBuffer = 1.0f;
    Color m_LiquidTopCurrentColor = Color::WHITE;
    Color m_LiquidTopTargetColor = Color::WHITE;
    float m_ColorChangeRatio = 0.0f;
    float m_ColorChangeSpeed = 1.6f;
    bool m_IsFilling = true;
};

/// The slush under the animated foam cap: the flat liquid top is see-through.
class SnackvaleSlushMixture : public SlushMixture {
public:
    void Describe(Fields& fields) override;

    void Reset() override;
    void Reset(float ratio) override;

protected:
    void UpdateLiquidColors(const Color& averageColor) override;

private:
    void MeasureTopAgain();

    Color m_TransparentColor{1.0f, 1.0f, 1.0f, 0.0f};
};
