#pragma once

#include "cooking/appliances/blender_layer.h"
#include "core/timing/timer.h"

/// The ice cubes in the ice processor's jug. They appear one by one a moment after the ice is dropped, and a clip line
/// under them hides what sinks below it as the blender crushes them.
class IceCubeLayerIngredient : public BlenderLayer {
public:
    static constexpr float DEFAULT_REVEAL_TIME = 2.5f;
    static constexpr const char* CLIPPING_SHADER = "Orvik Studios/Generic Clip Height Fade Smoke";
    static constexpr const char* CLIPPING_MIN_POSITION_ATTRIBUTE = "_PositionMin";
    static constexpr const char* CLIPPING_MAX_POSITION_ATTRIBUTE = "_PositionMax";
    static constexpr const char* CLIPPING_FADE_ATTRIBUTE = "_FadeDistance";

    void Describe(Fields& fields) override;

    void Reset() override;
    void OnDropped() override;
    void Show() override;
    void Hide(float ratio) override;
    void RemoveContent() override;
    void RevealLayer(int index) override;

    virtual void SetBottom(const Vector3& bottomPosition);
    /// The top edge of the highest cube.
    [[nodiscard]] virtual float GetHighestIceCubePosition() const;
    /// The bottom edge of the lowest cube, raised by the bottom offset.
    [[nodiscard]] virtual float GetLowestIceCubeHeight() const;

    [[nodiscard]] const std::vector<Ref<OrvikSprite>>& IceCubes() const { return m_IceCubes; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual void OnTimerDone();
    virtual void OnRevealTimerDone();

private:
    void SetClippingShader();
    void SetCubesAlpha(float alpha);

    float m_IceCubesBottomOffset = 0.0f;
    float m_RevealTime = DEFAULT_REVEAL_TIME;
    Timer m_IceCubeTimer;
    std::vector<Ref<OrvikSprite>> m_IceCubes;
    float m_RevealDelayTime = 0.0f;
    float m_ClippingMinPosition = -1500.0f;
    float m_ClippingMaxPosition = 1500.0f;
    float m_ClippingFadeDistance = 20.0f;
    Timer m_RevealDelayTimer;
};
