/*
 * Paints the poured slush as coloured bands: a brush point swings about the liquid's top, and
 * lines between its successive positions lay the blended pour colour on a canvas that is cut at
 * the top's height. While the mixture is filling, SetMixtureRatio takes one step of sweep and
 * drawing per call, and UpdateLiquidTop advances the blend and hands the same colour to the brush
 * and the top controller. UpdateLiquid shows or hides the canvas by the mix ratio. The Snackvale
 * variant makes the flat top transparent and measures its width again after a reset taken while
 * not filling.
 */
#include "steps_finishing/slush/slush_mixture.h"

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "steps_finishing/slush/slush_canvas.h"
#include "steps_finishing/slush/slush_top_controller.h"

#include <cmath>

void SlushMixture::Describe(Fields& fields) {
    DynamicLiquidMixture::Describe(fields);
    fields.Add("m_SlushCanvas", m_SlushCanvas, Required);
    fields.Add("m_MovingBrushTarget", m_MovingBrushTarget);
    fields.Add("m_AmplitudeXRatio", m_AmplitudeXRatio);
    fields.Add("m_OmegaXRatio", m_OmegaXRatio);
    fields.Add("m_AmplitudeY", m_AmplitudeY);
    fields.Add("m_OmegaY", m_OmegaY);
    fields.Add("m_MovingTargetYOffSet", m_MovingTargetYOffSet);
    fields.Add("m_SlushTopController", m_SlushTopController);
    fields.Add("m_XAmplitudeBuffer", m_XAmplitudeBuffer);
    fields.Add("m_ColorChangeSpeed", m_ColorChangeSpeed);
    fields.Add("m_IsFilling", m_IsFilling);
}

void SlushMixture::OnCreate() {
    DynamicLiquidMixture::OnCreate();
    // The world position serves a brush point without a parent; with a parent, MoveTarget derives
    // it afresh from the local one.
    if (m_MovingBrushTarget) {
        m_MovingBrushTargetInitialPosition = m_MovingBrushTarget->Position();
        m_MovingBrushTargetInitialLocalPosition = m_MovingBrushTarget->LocalPosition();
    }
}

void SlushMixture::OnDestroy() {
    m_SlushCanvas = nullptr;
    m_MovingBrushTarget = nullptr;
    DynamicLiquidMixture::OnDestroy();
}

void SlushMixture::SetMixtureRatio(float ratio) {
    DynamicLiquidMixture::SetMixtureRatio(ratio);
    // The order counts: the amplitudes come from the present width, the move uses them, and the
    // drawing reads the moved point.
    if (m_MovingBrushTarget && m_IsFilling) {
        UpdateMovementVariables();
        MoveTarget();
        TryDraw();
    }
}

// The ratio keeps growing after the blend is done, so the clamp holds the result at the target
// colour.
Color SlushMixture::BlendColor() const {
    return Math::Lerp(m_LiquidTopCurrentColor, m_LiquidTopTargetColor, Math::Clamp01(m_ColorChangeRatio));
}

void SlushMixture::UpdateLiquidTop(float ratio) {
    DynamicLiquidMixture::UpdateLiquidTop(ratio);
    // At the default speed of 1.6 the blend is complete after 1 / 1.6 = 0.625 of accumulated frame
    // time.
    m_ColorChangeRatio += m_ColorChangeSpeed * Time::Delta();
    const Color blend = BlendColor();
    if (m_SlushCanvas) {
        m_SlushCanvas->SetBrushColor(blend);
    }
    if (m_SlushTopController && m_IsFilling) {
        m_SlushTopController->UpdateLiquidRatio(ratio, blend);
    }
}

void SlushMixture::UpdateLiquid() {
    DynamicLiquidMixture::UpdateLiquid();
    if (!m_SlushCanvas) {
        throw std::logic_error("a slush needs its canvas");
    }
    Renderer* renderer = m_SlushCanvas->GetRenderer();
    // Below a thin layer the bands would show under an empty glass's bottom.
    if (m_CurrentMixRatio < CANVAS_VISIBLE_RATIO) {
        renderer->SetEnabled(false);
        return;
    }
    renderer->SetEnabled(true);
    if (m_LiquidTopObject) {
        m_SlushCanvas->SetClippingTopPosition(m_LiquidTopObject->GetTransform().Position().y);
    }
}

void SlushMixture::OnLateUpdate() {
    DynamicLiquidMixture::OnLateUpdate();
    // The glass is filled under the spout and then carried to the counter, larger: the cut at the slush's top is a
    // height in the world, so it follows the glass, or the slush would be cut off where the glass once stood.
    const Renderer* renderer = m_SlushCanvas ? m_SlushCanvas->GetRenderer() : nullptr;
    if (renderer != nullptr && renderer->IsEnabled() && m_LiquidTopObject) {
        m_SlushCanvas->SetClippingTopPosition(m_LiquidTopObject->GetTransform().Position().y);
    }
}

void SlushMixture::UpdateMovementVariables() {
    // The edges' distance is half the surface's width.
    const float width = 2.0f * m_DistanceBetweenEdges;
    // A wider surface is swept both wider and faster. With the default ratios and buffer, an edge
    // distance of 10 gives a width of 20, an amplitude of 19.2 and an omega of 2.8.
    m_AmplitudeX = m_AmplitudeXRatio * width * m_XAmplitudeBuffer;
    m_OmegaX = m_OmegaXRatio * width;
}

void SlushMixture::MoveTarget() {
    // This is elapsed time, which the two omegas turn into angles, so x and y swing at separate
    // rates from one clock. It stands still when this method is not called, and the sweep then
    // resumes where it stopped.
    m_Angle += Time::Delta();
    // The glass is made in one place and filled in another: the sweep is centred where the brush point started on
    // the glass, wherever the glass now stands.
    if (const SceneObject* parent = m_MovingBrushTarget->Owner().Parent()) {
        m_MovingBrushTargetInitialPosition =
            parent->GetTransform().PointToWorld(m_MovingBrushTargetInitialLocalPosition);
    }
    const float x = m_AmplitudeX * std::cos(m_Angle * m_OmegaX) + m_MovingBrushTargetInitialPosition.x;
    const float topHeight = m_LiquidTopAsset ? m_LiquidTopAsset->GetTransform().Position().y : GetTopAssetHeight();
    // The absolute value folds the sine upwards, so the point bounces from a floor. With the
    // defaults it moves between 10 below the top and 5 above it.
    const float y = std::abs(m_AmplitudeY * std::sin(m_OmegaY * m_Angle)) + topHeight + m_MovingTargetYOffSet;
    m_MovingBrushTarget->SetPosition({x, y, m_MovingBrushTargetInitialPosition.z});
}

void SlushMixture::TryDraw() {
    if (!m_SlushCanvas || !m_SlushCanvas->CanvasTexture() || !m_SlushCanvas->BrushTexture()) {
        return;
    }
    // Adding to the remainder below, instead of overwriting it, carries the overshoot on. With
    // frames of 0.016 a line leaves 0.01, the next call only lowers that to -0.006, and the call
    // after draws and leaves 0.004.
    if (m_DrawTimeSkip > 0.0f) {
        m_DrawTimeSkip -= Time::Delta();
        return;
    }
    bool isInside = false;
    const Vector2 position = m_SlushCanvas->ToTexturePosition(m_MovingBrushTarget->Position(), isInside);
    // Leaving here keeps both the wait and the last position, so the next line starts from the
    // last point that was inside.
    if (!isInside) {
        return;
    }
    m_DrawTimeSkip += DRAW_TIME_SKIP;
    // Zero stands for no earlier point: the first line then starts and ends at the same place
    // instead of running in from the texture's origin.
    if (m_MovingBrushLastPosition == Vector2{0.0f}) {
        m_MovingBrushLastPosition = position;
    }
    m_SlushCanvas->RenderLine(m_MovingBrushLastPosition, position);
    m_MovingBrushLastPosition = position;
}

void SlushMixture::SetNextColor(const Color& color) {
    m_LiquidTopTargetColor = color;
    // White stands for no colour yet, so the first colour is taken at once. Later ones blend from
    // what the brush shows now, which avoids a jump when the colour changes halfway through a
    // blend.
    if (m_LiquidTopCurrentColor == Color::WHITE) {
        m_LiquidTopCurrentColor = color;
        if (m_SlushCanvas) {
            m_SlushCanvas->SetBrushColor(color);
        }
    } else if (m_SlushCanvas) {
        m_LiquidTopCurrentColor = m_SlushCanvas->BrushColor();
    }
    m_ColorChangeRatio = 0.0f;
}

void SlushMixture::ClearCanvas() {
    if (m_SlushCanvas) {
        m_SlushCanvas->Clear();
    }
}

void SlushMixture::Reset(float ratio) {
    // Only a reset to empty wipes the bands; a reset to another level keeps them.
    if (ratio == 0.0f) {
        ClearCanvas();
    }
    DynamicLiquidMixture::Reset(ratio);
}

void SnackvaleSlushMixture::Describe(Fields& fields) {
    SlushMixture::Describe(fields);
    fields.Add("m_TransparentColor", m_TransparentColor);
}

void SnackvaleSlushMixture::Reset() {
    // The qualified call goes past this class's Reset(float), which would measure the top a second
    // time.
    SlushMixture::Reset(0.0f);
    MeasureTopAgain();
}

void SnackvaleSlushMixture::Reset(float ratio) {
    SlushMixture::Reset(ratio);
    MeasureTopAgain();
}

void SnackvaleSlushMixture::MeasureTopAgain() {
    if (m_IsFilling || !m_LiquidTopAsset) {
        return;
    }
    const Renderer& renderer = m_LiquidTopAsset->GetMeshRenderer();
    m_InitialLiquidTopExtentsX = renderer.WorldBounds().Extents().x * m_LiquidTopAsset->GetTransform().LocalScale().x;
}

void SnackvaleSlushMixture::UpdateLiquidColors(const Color& averageColor) {
    SlushMixture::UpdateLiquidColors(averageColor);
    // This follows the base call so that the transparent colour is the last one set here.
    if (m_LiquidTopAsset) {
        SetColor(&m_LiquidTopAsset->GetMeshRenderer(), m_TransparentColor);
    }
}
