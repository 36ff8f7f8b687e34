#pragma once

#include "steps_finishing/drawing/touchable_canvas.h"

class IcingCanvas;
class RevealCanvasHint;

/// Sprinkles scattered along the finger: one stamp every few texels. Its material also takes the icing's texture,
/// so that the sprinkles show only where there is icing.
class SprinklesCanvas : public OrvikStudios::Drawing::TouchableCanvas {
public:
    static constexpr float TOUCH_THRESHOLD = 10.0f;
    static constexpr int LAST_CANVAS_POSITION_INDEX = 0;
    static constexpr std::string_view ICING_TEXTURE_PROPERTY = "_IcingTex";

    void Describe(Fields& fields) override;

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override;
    void OnTouchEnded(const TouchEvent& evt) override;

    /// Passes the icing's texture on to the material and the hint.
    virtual void Initialize();
    virtual void SetIcingTexture(std::shared_ptr<Texture> icingTexture, Vector2 textureScale);
    /// The stamp's size follows the canvas's texels over its world size, whatever the size of the cake.
    void SetPixelPerfectBrushScale(float brushScale);
    void StartHint();
    void StopHint();

    [[nodiscard]] RevealCanvasHint* Hint() const { return m_Hint; }
    [[nodiscard]] bool TouchIsInsideTexture() const { return m_TouchIsInsideTexture; }
    [[nodiscard]] float DistanceSinceLastRender() const { return m_DistanceSinceLastRender; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    float m_TouchThreshold = TOUCH_THRESHOLD;
    bool m_EnabledOnLowEndDevices = true;
    Ref<RevealCanvasHint> m_Hint;
    float m_DistanceSinceLastRender = 0.0f;
    bool m_HideHintOnTouch = true;
    bool m_ShowHintOnTouchEnd = false;
    Ref<IcingCanvas> m_IcingCanvas;
    float m_GameplayScale = 1.0f;
    bool m_TouchIsInsideTexture = false;
};
