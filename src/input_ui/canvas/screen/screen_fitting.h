#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

class GridLayoutGroup;
#include "engine/ui/rect_transform.h"

namespace OrvikStudios::OrvikUI {

/// Pulls its rectangle's anchors in by the screen's safe-area insets, once, when created.
class SafeAreaPadding : public Component {
public:
    static void ApplyPadding(RectTransform* rect);
    /// The larger inset of each axis as a share of the screen.
    [[nodiscard]] static Vector2 GetSafePaddingRatio();

protected:
    void OnCreate() override;

private:
    Ref<RectTransform> m_Rect;
};

/// Scales its object once, when created, on a screen of its orientation.
class OrientationSpecificScaler : public Component {
public:
    enum class eOrientation { LANDSCAPE, PORTRAIT };

    /// A square screen is neither.
    [[nodiscard]] static bool IsEqualToScreenOrientation(eOrientation orientation);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    eOrientation m_Orientation = eOrientation::LANDSCAPE;
    Vector3 m_Scale{1.0f};
};

/// Keeps a grid of fixed columns square and filling its parent's width.
class GridLayoutGroupScaler : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateCellSize();
    void BackupInitialValues();
    void RestoreInitialValues();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RectTransform> m_ParentRect;
    Ref<GridLayoutGroup> m_LayoutGroup;
    Vector2 m_InitialCellSize{0.0f};
    Vector2 m_InitialSpacing{0.0f};
    bool m_IsListening = false;
};

} // namespace OrvikStudios::OrvikUI
