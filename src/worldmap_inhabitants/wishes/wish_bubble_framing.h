#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <vector>

class Camera;

class CustomWishBubble;

/// Keeps a shown wish bubble whole on the screen and clear of the map's buttons: a child wishing at the edge of the
/// view, or under the home or zoom button, still shows her wish beside her head, where it can be seen and touched.
class WishBubbleFraming : public Component {
public:
    static constexpr float DEFAULT_MARGIN = 12.0f;
    static constexpr float FOLLOW_RATE = 10.0f;
    /// A child's head, hair included, from her feet, in map units.
    static constexpr Rect FACE_AREA{-60.0f, 80.0f, 120.0f, 110.0f};

    void Describe(Fields& fields) override;

    /// How far, in pixels, the bubble must move so that it lies inside the screen and over none of the controls.
    /// Of the ways out from under a control, the shortest that keeps it on the screen is taken. To come onto the
    /// screen it moves at most its own width and height: a bubble whose child is farther off stays beside her.
    [[nodiscard]] static Vector2 FitOffset(const Rect& bubble, const Rect& screen, const std::vector<Rect>& controls);
    /// From where FitOffset placed the bubble, the nearest place that also covers none of the faces: a child's wish
    /// over her friend's head would hide the friend. A place that needs more than one way out of a face, or that leaves
    /// the screen or goes under a control, is not taken; with none, the bubble stays where it was placed.
    [[nodiscard]] static Vector2 ClearOfFaces(const Rect& bubble, Vector2 offset, const Rect& screen,
                                              const std::vector<Rect>& controls, const std::vector<Rect>& faces);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    [[nodiscard]] Transform* BubbleRoot() const;
    [[nodiscard]] Vector2 WantedOffset() const;
    [[nodiscard]] std::vector<Rect> OtherFaces(const Camera& camera) const;

    Ref<CustomWishBubble> m_Bubble;
    /// The bubble at its full size, in the units of its own object.
    Rect m_Area;
    /// In pixels of the screen at 1024 x 768, and as many more as the screen is larger.
    float m_Margin = DEFAULT_MARGIN;
    Vector2 m_Offset;
};
