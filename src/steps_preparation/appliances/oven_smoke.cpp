/*
 * Makes an endless column from a fixed set of sprites: they are stacked downwards from the anchor
 * at start, all rise by the same amount in each unpaused frame, and one that has left the top is
 * put under the lowest. The spacing is the height of the first sprite, measured once, so the
 * sprites are expected to be equally tall. Colour runs beside the movement: SetColor records a
 * fade that UpdateColor steps through, while SetAlpha and ResetColor write to the materials
 * directly. Wherever a current colour is needed, the first sprite speaks for the whole column.
 */
#include "steps_preparation/appliances/oven_smoke.h"

#include "core/pause/pause_manager.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"

namespace {

Material* MaterialOf(OrvikSprite& sprite) {
    return sprite.GetMeshRenderer().OwnMaterial();
}

} // namespace

void OvenSmoke::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Smokes", m_Smokes);
    fields.Add("m_SmokeCenterAnchor", m_SmokeCenterAnchor, Required);
    fields.Add("m_ColorChangeTime", m_ColorChangeTime);
}

void OvenSmoke::OnStart() {
    InitSmoke();
    // Each sprite's material gets the anchor's height once, here; moving the anchor later does not
    // update it.
    const float clipHeight = m_SmokeCenterAnchor ? m_SmokeCenterAnchor->Position().y : 0.0f;
    for (const Ref<OrvikSprite>& smoke : m_Smokes) {
        if (!smoke) {
            continue;
        }
        if (Material* material = MaterialOf(*smoke)) {
            material->SetFloat(CLIP_PROPERTY_NAME, clipHeight);
        }
    }
}

void OvenSmoke::InitSmoke() {
    // Without a first sprite there is nothing to measure: the height stays 0, no sprite is placed
    // and the original colour stays white.
    if (m_Smokes.empty() || !m_Smokes.front()) {
        return;
    }
    OrvikSprite& first = *m_Smokes.front();
    m_SmokeHeight = first.GetMeshRenderer().WorldBounds().size.y;
    const Vector3 anchor = m_SmokeCenterAnchor->Position();
    const float depth = Owner().GetTransform().Position().z;
    for (size_t index = 0; index < m_Smokes.size(); ++index) {
        if (m_Smokes[index]) {
            // With the anchor at y 500 and a height of 200, the sprites land at 500, 300 and 100.
            // An empty entry still uses up its index, so it leaves a gap in the column.
            m_Smokes[index]->Owner().GetTransform().SetPosition(
                {anchor.x, anchor.y - static_cast<float>(index) * m_SmokeHeight, depth});
        }
    }
    if (Material* material = MaterialOf(first)) {
        m_OriginalColor = material->MainColor();
    }
}

void OvenSmoke::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    UpdateColor();
    MoveSmoke();
    CheckIfNeedToMoveDownSmoke();
}

void OvenSmoke::UpdateColor() {
    if (!m_UpdateColor) {
        return;
    }
    SetAllColors(m_CurrentColor + (m_NewColor - m_CurrentColor) * m_CurrentLerpT);
    m_CurrentLerpT += m_ColorChangeTime > 0.0f ? Time::Delta() / m_ColorChangeTime : 1.0f;
    if (m_CurrentLerpT >= 1.0f) {
        m_UpdateColor = false;
        m_CurrentLerpT = 0.0f;
    }
}

void OvenSmoke::MoveSmoke() {
    // One rise for all the sprites keeps their spacing intact. At 150 units a second, a frame of
    // 0.02 s moves them by 3.
    const float rise = SMOKE_SPEED * Time::Delta();
    for (const Ref<OrvikSprite>& smoke : m_Smokes) {
        if (smoke) {
            smoke->Owner().GetTransform().Move({0.0f, rise, 0.0f});
        }
    }
}

void OvenSmoke::CheckIfNeedToMoveDownSmoke() {
    // Each move looks up the lowest sprite afresh, so two that leave in the same frame end up
    // below one another and not in the same place.
    for (const Ref<OrvikSprite>& smoke : m_Smokes) {
        if (smoke && IsSmokeOutsideScreen(*smoke)) {
            MoveDown(*smoke);
        }
    }
}

bool OvenSmoke::IsSmokeOutsideScreen(const OrvikSprite& smoke) const {
    // The position is taken as the sprite's centre. With a screen height of 1080 and a sprite
    // height of 200, a sprite counts as outside once its centre is above 1180, when even its lower
    // edge has gone. World units must match screen pixels for this to hold.
    const float bottom = smoke.Owner().GetTransform().Position().y - m_SmokeHeight / 2.0f;
    return bottom > static_cast<float>(Screen::Height());
}

void OvenSmoke::MoveDown(OrvikSprite& smoke) {
    Transform& transform = smoke.Owner().GetTransform();
    const Vector3 position = transform.Position();
    // Placed relative to the lowest sprite and not to the anchor, so the column stays closed
    // whatever the frame times were. With the lowest at 100 and a height of 200, it goes to -100.
    transform.SetPosition({position.x, GetLastPosition().y - m_SmokeHeight, position.z});
}

Vector3 OvenSmoke::GetLastPosition() const {
    Vector3 lowest{};
    for (const Ref<OrvikSprite>& smoke : m_Smokes) {
        if (!smoke) {
            continue;
        }
        const Vector3 position = smoke->Owner().GetTransform().Position();
        if (lowest == Vector3{} || position.y < lowest.y) {
            lowest = position;
        }
    }
    return lowest;
}

float OvenSmoke::CurrentAlpha() const {
    if (m_Smokes.empty() || !m_Smokes.front()) {
        return 0.0f;
    }
    const Material* material = m_Smokes.front()->GetMeshRenderer().OwnMaterial();
    return material ? material->MainColor().a : 0.0f;
}

void OvenSmoke::SetAlpha(float alpha) {
    for (const Ref<OrvikSprite>& smoke : m_Smokes) {
        if (!smoke) {
            continue;
        }
        if (Material* material = MaterialOf(*smoke)) {
            // Only the alpha is replaced. While a fade is running, the next UpdateColor writes its
            // own alpha over this one.
            Color color = material->MainColor();
            color.a = alpha;
            material->SetMainColor(color);
        }
    }
}

void OvenSmoke::SetColor(Color newColor, float changeTime) {
    if (m_Smokes.empty() || !m_Smokes.front()) {
        return;
    }
    const Material* material = MaterialOf(*m_Smokes.front());
    m_ColorChangeTime = changeTime;
    // The fade starts from the colour shown now, so a call in the middle of another fade does not
    // make the smoke jump back.
    m_CurrentColor = material ? material->MainColor() : m_OriginalColor;
    m_NewColor = newColor;
    m_CurrentLerpT = 0.0f;
    m_UpdateColor = true;
}

void OvenSmoke::SetColor(float alpha, float changeTime) {
    if (m_Smokes.empty() || !m_Smokes.front()) {
        return;
    }
    const Material* material = MaterialOf(*m_Smokes.front());
    // Keeps the present red, green and blue and fades only the alpha, through the other overload.
    Color target = material ? material->MainColor() : m_OriginalColor;
    target.a = alpha;
    SetColor(target, changeTime);
}

void OvenSmoke::ResetColor() {
    // Takes effect at once, without a fade, and gives every sprite the colour that the first one
    // had at start.
    SetAllColors(m_OriginalColor);
}

void OvenSmoke::SetAllColors(const Color& color) {
    for (const Ref<OrvikSprite>& smoke : m_Smokes) {
        if (!smoke) {
            continue;
        }
        if (Material* material = MaterialOf(*smoke)) {
            material->SetMainColor(color);
        }
    }
}
