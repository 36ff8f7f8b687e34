/*
 * Ties one canvas and its hint to a step component, switching both on and off together and passing
 * pastille changes on to the canvas. The component observes its canvas from start until
 * destruction. It can also take over another area's picture by copying textures between the two
 * canvas materials. Canvas and hint are each optional, so either may be missing.
 */
#include "activities_creative/coloring/coloring_step_component.h"

#include "activities_creative/coloring/coloring_canvas.h"
#include "activities_creative/coloring/coloring_canvas_hint.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::string_view SOURCE_TEXTURE = "_SrcTex";

// Gives null if the canvas, its renderer or the shared material is missing, so callers need only
// one check.
Material* CanvasMaterial(const ColoringCanvas* canvas) {
    Renderer* renderer = canvas != nullptr ? canvas->GetRenderer() : nullptr;
    return renderer != nullptr && renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
}

} // namespace

void ColoringStepComponent::Describe(Fields& fields) {
    StepComponent::Describe(fields);
    fields.Add("m_ColoringCanvas", m_ColoringCanvas);
    fields.Add("m_MaskHint", m_MaskHint);
}

void ColoringStepComponent::OnStart() {
    StepComponent::OnStart();
    if (m_ColoringCanvas) {
        m_ColoringCanvas->RegisterObserver(*this);
    }
}

void ColoringStepComponent::OnDestroy() {
    StepComponent::OnDestroy();
    if (m_ColoringCanvas) {
        // Must come before the reference is cleared, or the canvas would keep an observer that is
        // being destroyed.
        m_ColoringCanvas->UnregisterObserver(*this);
    }
    m_ColoringCanvas = nullptr;
}

void ColoringStepComponent::ActivateCanvas() {
    if (m_ColoringCanvas) {
        m_ColoringCanvas->SetIsEnabled(true);
    }
    if (m_MaskHint) {
        m_MaskHint->StartHint();
    }
}

void ColoringStepComponent::DisableCanvas() {
    if (m_ColoringCanvas) {
        m_ColoringCanvas->SetIsEnabled(false);
    }
    if (m_MaskHint) {
        m_MaskHint->StopHint();
    }
}

void ColoringStepComponent::OnPastilleChanged(const ColoringStepScrollDataItem& pastille) {
    if (m_ColoringCanvas) {
        m_ColoringCanvas->OnPastilleChanged(pastille);
    }
}

void ColoringStepComponent::Copy(StepComponent& copyFrom, bool activateComponent) {
    StepComponent::Copy(copyFrom, activateComponent);
    const auto* source = dynamic_cast<ColoringStepComponent*>(&copyFrom);
    Material* target = CanvasMaterial(m_ColoringCanvas);
    // A source of another component type leaves this null, and then only the base class's copy
    // takes place.
    const Material* from = source != nullptr ? CanvasMaterial(source->m_ColoringCanvas) : nullptr;
    if (target == nullptr || from == nullptr) {
        return;
    }
    target->SetMainTexture(from->MainTexture());
    target->SetTexture(SOURCE_TEXTURE, from->GetTexture(SOURCE_TEXTURE));
    // The overlay still holds the former main texture as its mask, so it has to fetch the new one.
    if (auto* overlay = dynamic_cast<ColoringOverlayCanvas*>(m_ColoringCanvas.Get())) {
        overlay->UpdateOverlayMask();
    }
}
