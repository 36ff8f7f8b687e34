#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <optional>

/// Shows the canvas elements below it only within its rectangle, and lets touches reach them only there.
class RectMask2D : public Component {
public:
    /// The world area that the masks above the object leave visible; none when no mask limits it.
    [[nodiscard]] static std::optional<Rect> ClipAreaAt(const SceneObject& object);

    [[nodiscard]] Rect WorldArea() const;
};

/// Limits what lies below it to the rectangle of its own graphic, which it may hide.
class Mask : public RectMask2D {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }

protected:
    void OnEnable() override;

private:
    bool m_ShowMaskGraphic = true;
};
