#pragma once

#include "engine/scene/component.h"

/// A box of two caps and a middle piece, which is stretched until the box holds a given size.
class ScalableBox : public Component {
public:
    void UpdateBoxSize(float contentSize);

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    [[nodiscard]] float SizeOf(const SceneObject& piece) const;
    void TileMiddle(float tileCount);

    float m_ExtraPct = 0.2f;
    float m_DefaultSize = 0.0f;
    Ref<SceneObject> m_LeftPiece;
    Ref<SceneObject> m_MiddlePiece;
    Ref<SceneObject> m_RightPiece;
    /// Rides on the middle piece's far end; the moving cap is put there.
    Ref<Transform> m_ExpendAnchor;
    bool m_IsExpendingRight = true;
    bool m_StretchTexture = false;
    bool m_ExpandVertically = false;

    float m_InitialSize = 0.0f;
    float m_MiddleSize = 0.0f;
};
