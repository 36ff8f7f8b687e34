/*
 * Scatters a brush along the finger's path, laying one stamp each time the distance covered inside
 * the texture exceeds m_TouchThreshold. Touches begin and end through the base class, while the
 * move handler does its own stamping and notifies the observers itself. Initialize reads the main
 * texture of the icing canvas's material and passes it to this canvas's material and to the hint.
 * A brush and a canvas texture must be set before SetPixelPerfectBrushScale, which otherwise
 * leaves the scale as it was.
 */
#include "steps_finishing/decorating/sprinkles_canvas.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "native/device/hardware_manager.h"
#include "steps_finishing/decorating/icing_canvas.h"
#include "steps_finishing/revealing/reveal_canvas_hint.h"

#include <glm/geometric.hpp>

using State = TouchableComponent::TouchableComponentState;

void SprinklesCanvas::Describe(Fields& fields) {
    TouchableCanvas::Describe(fields);
    fields.Add("m_TouchThreshold", m_TouchThreshold);
    fields.Add("m_EnabledOnLowEndDevices", m_EnabledOnLowEndDevices);
    fields.Add("m_Hint", m_Hint);
    fields.Add("m_HideHintOnTouch", m_HideHintOnTouch);
    fields.Add("m_ShowHintOnTouchEnd", m_ShowHintOnTouchEnd);
    fields.Add("m_IcingCanvas", m_IcingCanvas, Required);
    fields.Add("m_GameplayScale", m_GameplayScale);
}

void SprinklesCanvas::OnCreate() {
    TouchableCanvas::OnCreate();
    if (m_CreateCanvasTexture) {
        SetCanvasTexture(CreateCanvasTexture(m_CanvasSize, m_CanvasSize));
        Clear();
    }
}

void SprinklesCanvas::OnStart() {
    TouchableCanvas::OnStart();
    if (!m_EnabledOnLowEndDevices && HardwareManager::Instance().IsLowEndDevice()) {
        Owner().SetActive(false);
    }
}

// If the icing canvas, its renderer or its material is missing, this returns and the icing texture
// set before stays in use.
void SprinklesCanvas::Initialize() {
    Renderer* icingRenderer = m_IcingCanvas ? m_IcingCanvas->GetRenderer() : nullptr;
    const Material* material = icingRenderer != nullptr ? icingRenderer->SharedMaterial().get() : nullptr;
    if (material == nullptr) {
        return;
    }
    SetIcingTexture(material->MainTexture(), material->GetTextureScale(MAIN_TEXTURE_PROPERTY_NAME));
}

void SprinklesCanvas::SetIcingTexture(std::shared_ptr<Texture> icingTexture, Vector2 textureScale) {
    if (Material* material = m_Renderer ? m_Renderer->OwnMaterial() : nullptr) {
        material->SetTexture(ICING_TEXTURE_PROPERTY, icingTexture);
        material->SetTextureScale(ICING_TEXTURE_PROPERTY, textureScale);
    }
    if (m_Hint) {
        // The hint comes last because the texture is given away here and may be empty afterwards.
        m_Hint->SetTexture(std::move(icingTexture), textureScale);
    }
}

void SprinklesCanvas::SetPixelPerfectBrushScale(float brushScale) {
    const std::shared_ptr<Texture>& brush = BrushTexture();
    const std::shared_ptr<RenderTexture>& canvas = CanvasTexture();
    if (!brush || !canvas) {
        return;
    }
    const Vector3 worldSize = m_Renderer->WorldBounds().size;
    const float largest = std::max(worldSize.x, worldSize.y);
    // Bounds without width and height would make the division below run by zero.
    if (largest <= 0.0f) {
        return;
    }
    const auto brushWidth = static_cast<float>(brush->Width());
    // The brush width cancels out, leaving canvas texels per world unit times the two scales: 512
    // texels over a largest side of 4, with scales 1 and 0.5, give 64.
    SetBrushScale(m_GameplayScale * static_cast<float>(canvas->Width()) * brushWidth / largest / brushWidth *
                  brushScale);
}

void SprinklesCanvas::StartHint() {
    if (m_Hint) {
        m_Hint->SetIsActive(true);
    }
}

void SprinklesCanvas::StopHint() {
    if (m_Hint) {
        m_Hint->SetIsActive(false);
    }
}

bool SprinklesCanvas::OnTouchBegan(const TouchEvent& evt) {
    if (!IsEnabled()) {
        return false;
    }
    if (m_HideHintOnTouch && m_Hint) {
        m_Hint->SetIsActive(false);
    }
    // Starting from zero keeps the rest of an earlier touch from bringing the first stamp forward.
    m_DistanceSinceLastRender = 0.0f;
    return TouchableCanvas::OnTouchBegan(evt);
}

void SprinklesCanvas::OnTouchMoved(const TouchEvent& evt) {
    if (!HasStroke(evt.fingerId)) {
        return;
    }
    bool isInside = false;
    const Vector2 position = ToTexturePosition(evt.position, m_Camera, isInside, evt.fingerId);
    m_TouchIsInsideTexture = isInside;
    // One sum for all fingers, from wherever a finger last was.
    Stroke& last = m_Strokes.at(LAST_CANVAS_POSITION_INDEX);
    if (isInside) {
        // With a threshold of 10, three moves of 4 add up to 4, 8 and 12: the third one stamps and
        // the sum restarts at 0, dropping the extra 2.
        m_DistanceSinceLastRender += glm::distance(last.canvasPosition, position);
        if (m_DistanceSinceLastRender > m_TouchThreshold) {
            // Start and end are the same point, so this lays a single stamp instead of a line from
            // the last position.
            RenderLine(position, position);
            m_DistanceSinceLastRender = 0.0f;
        }
    }
    // Stored outside the texture too, so that a finger coming back in adds only its last step and
    // not the whole detour.
    last.canvasPosition = position;
    last.isInsideTexture = isInside;
    NotifyObservers(State::TouchMoved);
}

void SprinklesCanvas::OnTouchEnded(const TouchEvent& evt) {
    TouchableCanvas::OnTouchEnded(evt);
    if (m_ShowHintOnTouchEnd && m_Hint) {
        m_Hint->SetIsActive(true);
    }
}
