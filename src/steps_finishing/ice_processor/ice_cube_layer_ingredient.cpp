/*
 * Shows a set of ice cubes one after another once the ice has been dropped, and keeps a clip line
 * in their materials. OnDropped starts a delay timer, the end of that delay starts the reveal
 * timer, and OnUpdate turns cube renderers on as the reveal time passes. The cube list is shared
 * by the reveal, the fading, the clip line and the height queries. OnCreate must run before a
 * drop, since it builds both timers and the time between cubes.
 */
#include "steps_finishing/ice_processor/ice_cube_layer_ingredient.h"

#include "core/pause/pause_manager.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void IceCubeLayerIngredient::Describe(Fields& fields) {
    BlenderLayer::Describe(fields);
    fields.Add("m_IceCubesBottomOffset", m_IceCubesBottomOffset);
    fields.Add("m_RevealTime", m_RevealTime);
    fields.Add("m_IceCubes", m_IceCubes);
    fields.Add("m_RevealDelayTime", m_RevealDelayTime);
    fields.Add("m_ClippingMinPosition", m_ClippingMinPosition);
    fields.Add("m_ClippingMaxPosition", m_ClippingMaxPosition);
    fields.Add("m_ClippingFadeDistance", m_ClippingFadeDistance);
}

void IceCubeLayerIngredient::OnCreate() {
    BlenderLayer::OnCreate();
    m_IceCubeTimer = Timer(m_RevealTime);
    m_IceCubeTimer.m_OnDone = {this, &IceCubeLayerIngredient::OnTimerDone};
    // The reveal time is shared out evenly: 2.5 seconds over 5 cubes gives one cube every 0.5
    // seconds. An empty list keeps the whole time, which avoids dividing by zero.
    m_TimeBetweenReveal = m_IceCubes.empty() ? m_RevealTime : m_RevealTime / static_cast<float>(m_IceCubes.size());
    m_RevealDelayTimer = Timer(m_RevealDelayTime);
    m_RevealDelayTimer.m_OnDone = {this, &IceCubeLayerIngredient::OnRevealTimerDone};
    SetClippingShader();
}

void IceCubeLayerIngredient::SetClippingShader() {
    const std::shared_ptr<Shader> shader = Shader::Find(CLIPPING_SHADER);
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>(true)) {
        Material* material = renderer->OwnMaterial();
        if (material == nullptr) {
            continue;
        }
        if (shader) {
            material->SetShader(shader);
        }
        // The limits are written even when the shader was not found and the material keeps its
        // own.
        material->SetFloat(CLIPPING_MIN_POSITION_ATTRIBUTE, m_ClippingMinPosition);
        material->SetFloat(CLIPPING_MAX_POSITION_ATTRIBUTE, m_ClippingMaxPosition);
        material->SetFloat(CLIPPING_FADE_ATTRIBUTE, m_ClippingFadeDistance);
    }
}

void IceCubeLayerIngredient::OnDropped() {
    // The cubes wait for the ice to settle before they show; the plain layer's reveal does not run.
    m_RevealDelayTimer.Start(m_RevealDelayTime);
}

void IceCubeLayerIngredient::OnRevealTimerDone() {
    // With no cubes the reveal never begins, so OnUpdate does not index into an empty list.
    if (m_IceCubes.empty()) {
        return;
    }
    m_IsRevealing = true;
    m_LayerIndex = 0;
    m_IceCubeTimer.Start(m_RevealTime);
}

void IceCubeLayerIngredient::OnTimerDone() {
    Log::Info("Timer over");
}

void IceCubeLayerIngredient::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    // The delay timer has to advance ahead of the check below, because its end is what sets
    // m_IsRevealing.
    m_RevealDelayTimer.Update();
    if (!m_IsRevealing) {
        return;
    }
    m_IceCubeTimer.Update();
    // Once the timer is done the full reveal time is used, so whatever cubes are left all count as
    // due.
    const float spent = m_IceCubeTimer.IsDone() ? m_RevealTime : m_IceCubeTimer.TimeSpent();
    // Cube n is due at n times the interval, so the first shows at once. A loop is needed because
    // one long frame can make several due: with an interval of 0.5, a frame that reaches 1.2
    // seconds shows cubes 0, 1 and 2. Clearing the flag after the last index ends the loop.
    while (m_IsRevealing && spent >= m_TimeBetweenReveal * static_cast<float>(m_LayerIndex)) {
        RevealLayer(m_LayerIndex);
        ++m_LayerIndex;
        if (m_LayerIndex >= static_cast<int>(m_IceCubes.size())) {
            m_IsRevealing = false;
        }
    }
}

void IceCubeLayerIngredient::RevealLayer(int index) {
    // An empty reference still takes up its turn in the reveal; it just shows nothing.
    if (index < 0 || index >= static_cast<int>(m_IceCubes.size()) || !m_IceCubes[static_cast<size_t>(index)]) {
        return;
    }
    m_IceCubes[static_cast<size_t>(index)]->GetMeshRenderer().SetEnabled(true);
}

void IceCubeLayerIngredient::Reset() {
    BlenderLayer::Reset();
    for (const Ref<OrvikSprite>& cube : m_IceCubes) {
        if (cube) {
            cube->GetMeshRenderer().SetEnabled(false);
        }
    }
    m_LayerIndex = 0;
    m_IsRevealing = false;
}

void IceCubeLayerIngredient::Show() {
    for (const Ref<OrvikSprite>& cube : m_IceCubes) {
        if (cube) {
            cube->GetMeshRenderer().SetEnabled(true);
        }
    }
    SetCubesAlpha(1.0f);
}

// A ratio of exactly zero switches the renderers off at once and leaves the alpha as it was. Other
// ratios only fade the cubes: 0.25 gives an alpha of 0.75.
void IceCubeLayerIngredient::Hide(float ratio) {
    if (ratio == 0.0f) {
        for (const Ref<OrvikSprite>& cube : m_IceCubes) {
            if (cube) {
                cube->GetMeshRenderer().SetEnabled(false);
            }
        }
        return;
    }
    SetCubesAlpha(1.0f - ratio);
}

void IceCubeLayerIngredient::SetCubesAlpha(float alpha) {
    for (const Ref<OrvikSprite>& cube : m_IceCubes) {
        if (cube) {
            cube->SetAlpha(alpha);
        }
    }
}

void IceCubeLayerIngredient::RemoveContent() {
    for (const Ref<OrvikSprite>& cube : m_IceCubes) {
        if (cube) {
            Destroy(&cube->Owner());
        }
    }
    // The list is emptied along with the objects, so later loops find no destroyed cubes and the
    // height queries fall back to the layer's own position.
    m_IceCubes.clear();
}

void IceCubeLayerIngredient::SetBottom(const Vector3& bottomPosition) {
    // A cube's sprite builds its picture after the layer was created, on the atlas's own material, which knows no
    // clip line: without its shader here the cubes would sink through the jug's bottom still drawn.
    const std::shared_ptr<Shader> shader = Shader::Find(CLIPPING_SHADER);
    for (const Ref<OrvikSprite>& cube : m_IceCubes) {
        Material* material = cube ? cube->GetMeshRenderer().OwnMaterial() : nullptr;
        if (material == nullptr) {
            continue;
        }
        // A material that just received the shader also needs the upper limit and the fade
        // distance. One that already has it skips this, and only its lower limit moves.
        if (shader && material->GetShader() != shader) {
            material->SetShader(shader);
            material->SetFloat(CLIPPING_MAX_POSITION_ATTRIBUTE, m_ClippingMaxPosition);
            material->SetFloat(CLIPPING_FADE_ATTRIBUTE, m_ClippingFadeDistance);
        }
        material->SetFloat(CLIPPING_MIN_POSITION_ATTRIBUTE, bottomPosition.y);
    }
}

// The cube is picked by its position, then half its drawn height is added: a cube at 40 that is 20
// high gives 50. With no cubes the layer's own height is returned.
float IceCubeLayerIngredient::GetHighestIceCubePosition() const {
    const OrvikSprite* highest = nullptr;
    for (const Ref<OrvikSprite>& cube : m_IceCubes) {
        if (cube && (highest == nullptr || cube->GetTransform().Position().y > highest->GetTransform().Position().y)) {
            highest = cube.Get();
        }
    }
    if (highest == nullptr) {
        return Owner().GetTransform().Position().y;
    }
    auto& renderer = const_cast<OrvikSprite*>(highest)->GetMeshRenderer();
    return highest->GetTransform().Position().y + renderer.WorldBounds().size.y * 0.5f;
}

// This mirrors the highest cube, with the offset added at the end: a cube at 10 that is 20 high,
// with an offset of 5, gives 10 - 10 + 5 = 5.
float IceCubeLayerIngredient::GetLowestIceCubeHeight() const {
    const OrvikSprite* lowest = nullptr;
    for (const Ref<OrvikSprite>& cube : m_IceCubes) {
        if (cube && (lowest == nullptr || cube->GetTransform().Position().y < lowest->GetTransform().Position().y)) {
            lowest = cube.Get();
        }
    }
    if (lowest == nullptr) {
        return Owner().GetTransform().Position().y + m_IceCubesBottomOffset;
    }
    auto& renderer = const_cast<OrvikSprite*>(lowest)->GetMeshRenderer();
    return lowest->GetTransform().Position().y - renderer.WorldBounds().size.y * 0.5f + m_IceCubesBottomOffset;
}
