/*
 * Shows one request of an order as an icon with an optional completion star, and can make the icon
 * pulse. Both UpdateRequest overloads store the request, switch the object and star, then hand the
 * icon to SetSprite, which may pass it on to ResizeToFit. The scale that ResizeToFit leaves in
 * m_InitialScale is the rest scale that OnUpdate swings around and StopPulsing restores.
 */
#include "goals/special_orders/special_order_request_item.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "goals/special_orders/special_order_request.h"

#include <numbers>

void SpecialOrderRequestItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_RequestIcon", m_RequestIcon, Required);
    fields.Add("m_CompletionStar", m_CompletionStar);
    fields.Add("m_NumPulses", m_NumPulses);
}

void SpecialOrderRequestItem::UpdateRequest(const std::string& type, const std::string& value,
                                            const std::string& iconPath, bool isAccomplished, Vector2 cellSize,
                                            bool resize) {
    m_RequestType = type;
    m_RequestValue = value;
    // The remembered status starts as false, so a first call with an accomplished request runs the
    // hook, while a repeated status does not.
    if (isAccomplished != m_PreviousAccomplishedStatus) {
        OnAccomplishedStatusChanged(isAccomplished);
        m_PreviousAccomplishedStatus = isAccomplished;
    }
    // The owner has to be on before the icon is tested below: IsActiveInHierarchy is false under
    // an inactive parent, and the sprite would be skipped.
    Owner().SetActive(true);
    ActivateCompletion(isAccomplished);
    if (!type.empty() && !value.empty() && m_RequestIcon->IsActiveInHierarchy()) {
        SetSprite(type, value, iconPath, resize, cellSize);
    }
}

void SpecialOrderRequestItem::UpdateRequest(const SpecialOrderRequest& request) {
    m_RequestType = request.RequestType();
    m_RequestValue = request.RequestValue();
    Owner().SetActive(true);
    ActivateCompletion(request.IsAccomplished());
    if (!m_RequestType.empty() && !m_RequestValue.empty() && m_RequestIcon->IsActiveInHierarchy()) {
        // With resize false the zero cell size is never read, and the icon keeps its scale.
        SetSprite(m_RequestType, m_RequestValue, request.IconPath(), false, Vector2(0.0f));
    }
}

void SpecialOrderRequestItem::SetSprite(const std::string&, const std::string& value, const std::string& iconPath,
                                        bool resize, Vector2 cellSize) {
    auto* sprite = m_RequestIcon->GetComponent<OrvikSprite>();
    if (sprite == nullptr) {
        Log::Warning("{}: m_RequestIcon has no sprite", Owner().Path());
        return;
    }
    const std::string atlas = std::string(ICON_ATLAS_PREFIX) + iconPath;
    // Without the atlas the icon keeps the sprite and the scale it has.
    if (!Assets::Exists(atlas)) {
        return;
    }
    sprite->SwitchCollectionAndSprite(
        std::const_pointer_cast<OrvikSpriteAtlasData>(Assets::Load<OrvikSpriteAtlasData>(atlas)), value);
    if (resize) {
        ResizeToFit(*m_RequestIcon, cellSize);
    }
}

void SpecialOrderRequestItem::ResizeToFit(SceneObject& object, Vector2 cellSize) {
    Transform& transform = object.GetTransform();
    // World bounds include the scale, so it goes back to 1 before measuring; otherwise a second
    // call would measure an icon that is already shrunk.
    transform.SetLocalScale({1.0f, 1.0f, transform.LocalScale().z});
    // The limits start inverted so that the first renderer replaces both. With no renderer the
    // size comes out negative, both tests below fail and the factor stays 1.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) {
        const Bounds bounds = renderer->WorldBounds();
        low = glm::min(low, Vector2(bounds.Min()));
        high = glm::max(high, Vector2(bounds.Max()));
    }
    // The factor only shrinks and is the same for both axes. A 200 by 100 icon in a 100 by 80 cell
    // gets min(0.5, 0.8) = 0.5; a smaller icon stays at 1.
    float factor = 1.0f;
    const Vector2 size = high - low;
    if (size.x > 0.0f && cellSize.x < size.x) {
        factor = cellSize.x / size.x;
    }
    if (size.y > 0.0f && cellSize.y < size.y) {
        factor = std::min(factor, cellSize.y / size.y);
    }
    transform.SetLocalScale({factor, factor, transform.LocalScale().z});
    m_InitialScale = transform.LocalScale();
}

void SpecialOrderRequestItem::ActivateCompletion(bool isAccomplished) {
    if (m_CompletionStar) {
        m_CompletionStar->Owner().SetActive(isAccomplished);
    }
}

void SpecialOrderRequestItem::StartPulsing(int numPulses) {
    m_CurrentPulseVelocity = 0.0f;
    m_NumPulses = numPulses;
    m_IsPulsing = true;
}

void SpecialOrderRequestItem::StopPulsing() {
    m_IsPulsing = false;
    SetIconScale(Vector2(m_InitialScale));
}

void SpecialOrderRequestItem::OnUpdate() {
    if (!m_IsPulsing) {
        return;
    }
    // Holds the time since StartPulsing, not a speed.
    m_CurrentPulseVelocity += Time::Delta();
    const float phase = PULSE_SPEED * m_CurrentPulseVelocity;
    // One pulse is a full sine cycle, a phase of 2 pi. Three pulses end at about 18.85, which at
    // PULSE_SPEED 5 is 3.77 of elapsed time.
    if (m_NumPulses > 0 && phase >= 2.0f * std::numbers::pi_v<float> * static_cast<float>(m_NumPulses)) {
        StopPulsing();
        return;
    }
    // The swing is added, not multiplied: a rest scale of 0.5 moves between 0.45 and 0.55.
    SetIconScale(Vector2(m_InitialScale) + Vector2(PULSE_SIZE * std::sin(phase)));
}

void SpecialOrderRequestItem::SetIconScale(Vector2 scale) {
    Transform& icon = m_RequestIcon->GetTransform();
    icon.SetLocalScale({scale, icon.LocalScale().z});
}
