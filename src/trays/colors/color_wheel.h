#pragma once

#include "engine/audio/audio_clip.h"
#include "input_ui/touch/touchable_object.h"

#include <limits>

class ColorScrollDataItem;
class InterpolationAnimation;

/// A ring of colour swatches that the child spins with a finger. The swatch that comes to rest at the selection mark
/// is the chosen colour; observers receive it, as a ColorScrollDataItem, each time the choice changes.
class ColorWheel : public TouchableObject {
public:
    enum class eDirection { Clockwise, CounterClockwise };
    using eTouchStatus = TouchableComponent::TouchableComponentState;

    static constexpr float AUTO_SCROLL_DEGREES = -720.0f;
    static constexpr float AUTO_SCROLL_TIME = 3.0f;
    /// Momentum lost each second after the finger lifts.
    static constexpr float MOMENTUM_DRAG_SPEED = 5.0f;
    static constexpr float MAX_MOMENTUM_SPEED = std::numeric_limits<float>::max();
    static constexpr float FULL_CIRCLE_DEGREES = 360.0f;
    static constexpr float MOMENTUM_ACTIVATION_THRESHOLD = 1.0f;
    static constexpr float MOMENTUM_DAMPENING_RATIO = 0.3f;
    static constexpr float SNAPPING_SPEED = 0.5f;

    void Describe(Fields& fields) override;

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    /// One spin in the wheel's life.
    void AutoScrollWheel();
    void SnapToPosition();
    void RotateWheel(float angle, bool clockwise);

    [[nodiscard]] int SelectedIndex() const { return m_SelectedIndex; }
    void SetSelectedIndex(int index);
    [[nodiscard]] ColorScrollDataItem* CurrentSelectedItem() const;
    [[nodiscard]] eTouchStatus TouchStatus() const { return m_TouchStatus; }
    [[nodiscard]] float Momentum() const { return m_Momentum; }
    [[nodiscard]] float ColorRotationValue() const { return m_ColorRotationValue; }
    [[nodiscard]] int SelectionAngle() const { return m_SelectionAngle; }

    Vector3 ROTATION_AXIS{0.0f, 0.0f, 1.0f};
    std::vector<Ref<ColorScrollDataItem>> m_Colors;
    Ref<Transform> m_ColorRotationAnchor;
    Ref<Transform> m_SelectionAnchor;
    std::vector<AudioClipPtr> m_ColorChangedSFX;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] int NearestToSelection() const;
    void Decay();
    [[nodiscard]] Vector3 FingerWorldPoint(const TouchEvent& touch) const;
    void StopSnap();

    float m_ColorRotationValue = 0.0f;
    int m_SelectedIndex = 0;
    int m_SelectionAngle = 0;
    Vector3 m_LastPoint;
    float m_Momentum = 0.0f;
    eDirection m_RotationDirection = eDirection::Clockwise;
    eTouchStatus m_TouchStatus = eTouchStatus::TouchCancel;
    float m_RotationAngle = 0.0f;
    Ref<InterpolationAnimation> m_SnapAnimation;
    bool m_HasAutoScrolled = false;
    /// A resting finger sends no move: each swept angle is turned once.
    bool m_HasSweptSinceLastFrame = false;
};
