/*
 * Makes a tool's visual follow the finger and plays its sounds while it is dragged; the painting
 * itself is done by the canvases. A touch shows and moves the visual, marks the drag and starts
 * the sound, and the end of the touch undoes this. The butter builds on the same touch handlers:
 * it shrinks as its canvases become covered, and a per-frame update turns its rubbing sound on or
 * off by how fast it moves.
 */
#include "steps_finishing/revealing/revealing_tool.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/hints/inactivity_object.h"
#include "steps_finishing/drawing/canvas_evaluation.h"
#include "steps_finishing/revealing/revealing_canvas.h"

#include <glm/common.hpp>

namespace {

// Converts in the same way as the canvas does, so the visual sits where the evaluation tests for
// hits. Without a camera the screen position is used as it is, at depth 0.
Vector3 MainCameraWorld(Vector2 screenPosition) {
    const Camera* camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance().MainCamera();
    return camera != nullptr ? camera->ScreenToWorld(screenPosition) : Vector3(screenPosition, 0.0f);
}

} // namespace

void RevealingTool::Describe(Fields& fields) {
    ApplianceTool::Describe(fields);
    fields.Add("m_RandomSFX", m_RandomSFX);
    fields.Add("m_SFXStart", m_SFXStart);
    fields.Add("m_SFXLoop", m_SFXLoop);
    fields.Add("m_SFXEnd", m_SFXEnd);
    fields.Add("m_TouchableObject", m_TouchableObject);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowsTouches", m_SwallowsTouches);
    fields.Add("m_InLineBrushScale", m_InLineBrushScale);
    fields.Add("m_OutLineBrushScale", m_OutLineBrushScale);
    fields.Add("m_BrushTexture", m_BrushTexture);
    fields.Add("m_ToolVisual", m_ToolVisual, Required);
    fields.Add("m_DislayOnTouchOnly", m_DislayOnTouchOnly);
    fields.Add("m_HandleMultiTouch", m_HandleMultiTouch);
}

void RevealingTool::OnStart() {
    ApplianceTool::OnStart();
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, true);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler().m_swallowsTouches = m_SwallowsTouches;
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMultiTouch;
    InactivityManager::Instance().AddInactivityObject(Owner());
    InactivityManager::Instance().StartInactivityObject();
    // A tool shown only on touch starts hidden; OnTouchBegan shows it and OnTouchEnded hides it
    // again.
    if (m_DislayOnTouchOnly && m_ToolVisual) {
        m_ToolVisual->Owner().SetActive(false);
    }
}

void RevealingTool::OnDestroy() {
    ApplianceTool::OnDestroy();
    StopSFX();
    m_TouchableComponent = nullptr;
    m_BrushTexture = nullptr;
    m_ToolVisual = nullptr;
}

bool RevealingTool::OnTouchBegan(const TouchEvent& evt) {
    if (m_DislayOnTouchOnly && m_ToolVisual) {
        m_ToolVisual->Owner().SetActive(true);
    }
    DisableInactivityAnimation();
    SetToolPosition(evt);
    // This has to be set before PlaySFX, which returns at once when no drag is under way.
    m_PlayerIsDragging = true;
    PlaySFX();
    return true;
}

void RevealingTool::OnTouchMoved(const TouchEvent& evt) {
    SetToolPosition(evt);
}

void RevealingTool::OnTouchEnded(const TouchEvent& evt) {
    EnableInactivityAnimation(InactivityAnimation::SHAKE_ANIMATION);
    m_PlayerIsDragging = false;
    StopSFX();
    if (m_DislayOnTouchOnly && m_ToolVisual) {
        m_ToolVisual->Owner().SetActive(false);
    }
}

void RevealingTool::SetToolPosition(const TouchEvent& evt) {
    const Vector3 world = MainCameraWorld(evt.position);
    // Only x and y follow the finger; the visual keeps its depth, and with it its place in front
    // of or behind other objects.
    m_ToolVisual->SetPosition({world.x, world.y, m_ToolVisual->Position().z});
}

// Starts the loop if it is not already running and one random sound. When that sound ends,
// PlayNextSFX clears the flag and calls this again, so random sounds follow one another until the
// drag ends.
void RevealingTool::PlaySFX() {
    if (m_SFXIsPlaying || !m_PlayerIsDragging) {
        return;
    }
    m_SFXIsPlaying = true;
    AudioManager& audio = AudioManager::Instance();
    if (m_SFXLoop && !audio.IsLoopingSFXPlaying(LOOP_SFX_TAG)) {
        audio.PlayLoopingSFX(LOOP_SFX_TAG, m_SFXStart, m_SFXLoop, m_SFXEnd, 1.0f, false);
    }
    if (!m_RandomSFX.empty()) {
        audio.PlayRandomSFX(m_RandomSFX, {this, &RevealingTool::PlayNextSFX});
    }
}

void RevealingTool::PlayNextSFX() {
    m_SFXIsPlaying = false;
    PlaySFX();
}

void RevealingTool::StopSFX() {
    // The flag is cleared even when the audio manager is already gone, which can be the case when
    // this is called from OnDestroy.
    m_SFXIsPlaying = false;
    if (AudioManager::IsInstanceNull()) {
        return;
    }
    AudioManager& audio = AudioManager::Instance();
    audio.StopLoopingSFX(LOOP_SFX_TAG, false);
    if (!m_RandomSFX.empty()) {
        audio.StopRandomSFX();
    }
}

void GreaseButter::Describe(Fields& fields) {
    GreaseTool::Describe(fields);
    fields.Add("m_ButterTouchBeganSFX", m_ButterTouchBeganSFX);
    fields.Add("m_ButterTouchMovedNormalSFX", m_ButterTouchMovedNormalSFX);
    fields.Add("m_MinLocalScale", m_MinLocalScale);
}

void GreaseButter::OnStart() {
    GreaseTool::OnStart();
    if (Transform* visual = ToolVisual()) {
        // The starting scale is kept because OnTouchMoved computes each new size from it; working
        // from the current size would shrink the butter again on every move.
        m_OriginalToolScale = visual->LocalScale();
    }
}

void GreaseButter::OnDestroy() {
    GreaseTool::OnDestroy();
    m_ButterTouchBeganSFX = nullptr;
    StopAllLoopingSFX();
    m_ButterTouchMovedNormalSFX = nullptr;
}

// Uses the visual where there is one, since dragging moves it and not the tool's root.
Vector2 GreaseButter::ButterPosition() const {
    const Vector3 position = ToolVisual() != nullptr ? ToolVisual()->Position() : GetTransform().Position();
    return {position.x, position.y};
}

bool GreaseButter::OnTouchBegan(const TouchEvent& evt) {
    GetTransform().Move({0.0f, 0.0f, DEPTH_OFFSET});
    if (m_ButterTouchBeganSFX) {
        AudioManager::Instance().PlaySFX(m_ButterTouchBeganSFX);
    }
    m_LastTouchPosition = ButterPosition();
    // Setting the timer back by one interval lets the first update of the drag judge the movement
    // without waiting.
    m_Timer = Time::Now() - INTERVAL_BETWEEN_REFRESH;
    return GreaseTool::OnTouchBegan(evt);
}

// Shrinks the butter by the average progress of the canvases towards their required ratio. With
// two canvases that need 0.8 and stand at 0.4 and 0.8, progress is 0.25 + 0.5 = 0.75. With a
// minimum scale of 0.4, the width and height are then 0.55 of the original, while the depth is
// unchanged.
void GreaseButter::OnTouchMoved(const TouchEvent& evt) {
    GreaseTool::OnTouchMoved(evt);
    Transform* visual = ToolVisual();
    if (!Canvas().empty() && visual != nullptr) {
        const float count = static_cast<float>(Canvas().size());
        float progress = 0.0f;
        for (const Ref<RevealingCanvas>& canvas : Canvas()) {
            const OrvikStudios::Drawing::CanvasEvaluation* evaluation = canvas ? canvas->Evaluation() : nullptr;
            // A ratio of zero would divide by zero. Such a canvas adds nothing but still counts in
            // the average.
            if (evaluation != nullptr && evaluation->CompleteRatio() > 0.0f) {
                progress += evaluation->Percentage() / count / evaluation->CompleteRatio();
            }
        }
        const Vector3 smallest{m_OriginalToolScale.x * m_MinLocalScale, m_OriginalToolScale.y * m_MinLocalScale,
                               m_OriginalToolScale.z};
        // A canvas painted beyond its required ratio can push the sum above 1, so clamping keeps
        // the butter from going below its smallest size.
        visual->SetLocalScale(glm::mix(m_OriginalToolScale, smallest, std::clamp(progress, 0.0f, 1.0f)));
    }
    m_ButterMoving = true;
}

void GreaseButter::OnTouchEnded(const TouchEvent& evt) {
    GreaseTool::OnTouchEnded(evt);
    m_ButterMoving = false;
    StopAllLoopingSFX();
}

void GreaseButter::OnUpdate() {
    GreaseTool::OnUpdate();
    if (!m_ButterMoving || PauseManager::IsPaused()) {
        return;
    }
    const Vector2 position = ButterPosition();
    // The sound is reconsidered once per interval, which keeps it from flickering on and off
    // between frames.
    if (Time::Now() >= m_Timer + INTERVAL_BETWEEN_REFRESH) {
        // The last position is updated on every frame of the drag, so this is the distance moved
        // since the previous frame and not over the whole interval.
        const float moved = glm::distance(m_LastTouchPosition, position);
        AudioManager& audio = AudioManager::Instance();
        if (moved < TOUCH_MOVED_NORMAL_SFX_THRESHOLD) {
            StopAllLoopingSFX();
        } else if (moved > TOUCH_MOVED_NORMAL_SFX_THRESHOLD && !audio.IsLoopingSFXPlaying(NORMAL_SFX_TAG) &&
                   m_ButterTouchMovedNormalSFX) {
            audio.PlayLoopingSFX(NORMAL_SFX_TAG, m_ButterTouchMovedNormalSFX, 1.0f, false);
        }
        m_Timer = Time::Now();
    }
    m_LastTouchPosition = position;
}

void GreaseButter::StopAllLoopingSFX() {
    // The manager is checked first because this also runs from OnDestroy, when it may no longer
    // exist.
    if (!AudioManager::IsInstanceNull() && AudioManager::Instance().IsLoopingSFXPlaying(NORMAL_SFX_TAG)) {
        AudioManager::Instance().StopLoopingSFX(NORMAL_SFX_TAG, false);
    }
}
