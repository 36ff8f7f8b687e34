/*
 * Turns a finger's circling around the mixture into stirring progress. Each touch move measures
 * the angle swept around the volume's centre, keeps the touched object inside the bowl's bound and
 * adds the swing to a running total. That total over the completion angle is the mixed ratio, and
 * passing the set angles announces the finish or the explosion. Observers hear each stage as an
 * eMixingEvent. The automatic tool shares the path but multiplies each swing.
 */
#include "steps_preparation/mixing/mixing_tool.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/mixtures/scalable_mixture.h"
#include "cooking/bowls/mixtures/volume.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "core/pause/pause_manager.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/touch/touch_manager.h"
#include "persistence/configuration/configuration_manager.h"
#include "steps_preparation/mixing/mixing_tool_controller.h"

#include <cmath>

namespace {

using eMixingEvent = MixingToolController::eMixingEvent;
using ePhase = TouchableComponent::TouchableComponentState;

// The fallback serves both when there is no configuration manager and as the default passed along
// with the key.
float ConfiguredFloat(std::string_view key, float fallback) {
    return ConfigurationManager::IsInstanceNull() ? fallback
                                                  : ConfigurationManager::Instance().GetFloatValue(key, fallback);
}

} // namespace

void MixingTool::Describe(Fields& fields) {
    ApplianceTool::Describe(fields);
    fields.Add("m_MixingOffset", m_MixingOffset);
    fields.Add("m_OffSetFromBorder", m_OffSetFromBorder);
    fields.Add("m_UseEllipticalMovement", m_UseEllipticalMovement);
    fields.Add("m_EllipticalRadii", m_EllipticalRadii);
    fields.Add("m_AssetFadeDistance", m_AssetFadeDistance);
    fields.Add("m_UseFading", m_UseFading);
    fields.Add("m_HintAnimation", m_HintAnimation);
    fields.Add("m_TouchableObject", m_TouchableObject, Required);
    fields.Add("m_ToolSprite", m_ToolSprite, Required);
    fields.Add("m_ToolComponentToFade", m_ToolComponentToFade);
    fields.Add("m_FadingStartAnchor", m_FadingStartAnchor, Required);
    fields.Add("m_MixingStartSFX", m_MixingStartSFX);
    fields.Add("m_MixingMoveSFX", m_MixingMoveSFX);
    fields.Add("m_MixOnMovement", m_MixOnMovement);
    fields.Add("m_Tilt", m_Tilt);
}

void MixingTool::OnCreate() {
    ApplianceTool::OnCreate();
    // Touch stays off until EnableAppliance turns it on, so the tool cannot be stirred before
    // then.
    m_TouchableObject->SetIsActive(false);
    m_MixtureShaderClipping = OrvikSprite::FindShader(std::string(CLIPPING_SHADER));
    m_DegreesAmountCompletion = ConfiguredFloat(COMPLETION_ANGLE_KEY, DEFAULT_COMPLETION_ANGLE);
    m_ExtraDegreesForExplosion = ConfiguredFloat(EXPLOSION_ANGLE_KEY, DEFAULT_EXTRA_ANGLE_FOR_EXPLOSION);
    // When no part is named for fading, the whole tool fades.
    if (!m_ToolComponentToFade) {
        m_ToolComponentToFade = &GetTransform();
    }
}

// Progress from 0 to 1: with a completion angle of 720, a total of 180 gives 0.25, and 900 is held
// at 1. A completion angle of zero or less counts as fully mixed and avoids the division.
float MixingTool::MixedRatio() const {
    return m_DegreesAmountCompletion > 0.0f ? Math::Clamp01(m_TotalAngle / m_DegreesAmountCompletion) : 1.0f;
}

void MixingTool::SetScalableMixture(ScalableMixture* mixture) {
    m_Mixture = mixture;
}

// The reach is taken from the mixture, not from the volume, so SetScalableMixture has to come
// first; otherwise the old reach stays.
void MixingTool::SetMixtureVolume(Volume* volume) {
    m_MixtureVolume = volume;
    if (volume != nullptr && m_Mixture) {
        m_MaxMixingDistance = m_Mixture->GetHighestVolumeSize();
    }
}

void MixingTool::OnNotify(ISubject& sender, const Boxed& args) {
    ApplianceTool::OnNotify(sender, args);
    const ePhase* phase = args.TryAs<ePhase>();
    if (dynamic_cast<BakingTouchableObject*>(&sender) == nullptr || phase == nullptr) {
        return;
    }
    switch (*phase) {
    case ePhase::TouchBegan:
        OnToolTouchBegan();
        break;
    case ePhase::TouchMoved:
        OnToolTouchMoved();
        break;
    case ePhase::TouchEnded:
        OnToolTouchEnded();
        break;
    // A cancelled touch does not go through OnToolTouchEnded: it sends no MixingStopped or
    // MixingEnd and does not bring the hint back.
    case ePhase::TouchCancel:
        break;
    }
}

void MixingTool::EnableAppliance(bool enabled) {
    ApplianceTool::EnableAppliance(enabled);
    if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(enabled);
    }
    if (enabled) {
        StartHint();
    }
}

void MixingTool::StartHint() {
    if (!m_HintAnimation) {
        return;
    }
    // The child is asked to stir the bowl, not to move the tool: the arrows circle the middle of the mixture, level
    // on its surface, wherever the tool was let go and however it leans.
    if (m_MixtureVolume) {
        Transform& hint = m_HintAnimation->GetTransform();
        const Vector3 center = m_MixtureVolume->GetTransform().Position();
        // Only x and y move to the centre; the hint keeps its own depth.
        hint.SetPosition({center.x, center.y, hint.Position().z});
        hint.SetEulerAngles(Vector3(0.0f));
    }
    m_HintAnimation->StartAnimation();
}

// Running touches are cancelled before the exit is announced, so that no finger is still stirring
// when observers react.
void MixingTool::OnStepChange() {
    TouchManager::Instance().CancelAllTouches();
    NotifyObservers(eMixingEvent::MixingExit);
}

// Forgets the swept angle and the explosion, so the next attempt starts from a ratio of 0. The
// configured angles are kept.
void MixingTool::Reset() {
    ApplianceTool::Reset();
    m_TotalAngle = 0.0f;
    m_IsExploding = false;
}

// The lowest point of the sprite's world bounds, centred in x and z. It follows the tool's current
// position, size and lean.
Vector3 MixingTool::ToolBottomPosition() const {
    const Bounds bounds = m_ToolSprite->GetMeshRenderer().WorldBounds();
    return {bounds.center.x, bounds.Min().y, bounds.center.z};
}

// Unit vector from the volume's centre to the position. It is zero when there is no volume or the
// position is the centre itself, where dividing by the length would fail.
Vector3 MixingTool::GetDirection(Vector3 position) const {
    if (!m_MixtureVolume) {
        return Vector3(0.0f);
    }
    const Vector3 offset = position - m_MixtureVolume->GetTransform().Position();
    const float length = glm::length(offset);
    return length > 0.0f ? offset / length : Vector3(0.0f);
}

// Angle in degrees around the volume's centre: 0 to the right, 90 straight above, and -90 below.
// Depth does not change it, as atan2 uses only the ratio of y to x. With no direction it is 0.
float MixingTool::GetAngle(Vector3 position) const {
    const Vector3 direction = GetDirection(position);
    if (direction == Vector3(0.0f)) {
        return 0.0f;
    }
    return std::atan2(direction.y, direction.x) * Math::RAD_TO_DEG;
}

// Touch moves come in quick succession; the check lets a clip play out instead of starting it
// again on each one.
void MixingTool::PlayIfSilent(const AudioClipPtr& clip) const {
    if (clip != nullptr && !AudioManager::Instance().IsSFXPlaying(clip)) {
        AudioManager::Instance().PlaySFX(clip);
    }
}

void MixingTool::StopIfPlaying(const AudioClipPtr& clip) const {
    if (clip != nullptr && AudioManager::Instance().IsSFXPlaying(clip)) {
        AudioManager::Instance().StopSFX(clip);
    }
}

void MixingTool::OnToolTouchBegan() {
    if (m_HintAnimation) {
        m_HintAnimation->StopAnimation();
    }
    // The first move measures its swing from here. An angle left from an earlier touch would count
    // the jump between the two as stirring.
    m_LastAngle = GetAngle(m_TouchableObject->GetTransform().Position());
    PlayIfSilent(m_MixingStartSFX);
    NotifyObservers(eMixingEvent::MixingBegan);
}

// Returns the signed swing since m_LastAngle and pulls the touched object back to the rim if it
// went too far. It does not update m_LastAngle; the caller does so afterwards.
float MixingTool::FollowFinger(bool refreshesVolume) {
    Transform& touched = m_TouchableObject->GetTransform();
    const float target = GetAngle(touched.Position());
    const float delta = Math::DeltaAngle(m_LastAngle, target);
    // Runs after the swing is measured, so both angles of that swing refer to the same centre. It
    // also sets m_MaxMixingDistance anew for the bound below.
    if (refreshesVolume && m_Mixture) {
        SetMixtureVolume(m_Mixture->GetHighestContentVolumeBetweenLiquidAndMixedPowder());
    }
    if (m_MixtureVolume) {
        const Vector3 volume = m_MixtureVolume->GetTransform().Position();
        const Vector3 center(volume.x, volume.y, GetTransform().Position().z);
        const Vector3 at = touched.Position();
        // Distance is measured in x and y only, since the tool's depth is no part of the stirring.
        const float distance = glm::distance(Vector2(center), Vector2(at));
        float bound = m_MaxMixingDistance - m_OffSetFromBorder;
        if (m_UseEllipticalMovement) {
            bound = CalculatedEllipticalMovement(center, bound);
        }
        if (distance > bound) {
            const float radians = target * Math::DEG_TO_RAD;
            // The rim point lies at the finger's own angle. With a reach of 5 and a border offset
            // of 1 the bound is 4, so a finger 6 units straight above the centre is put 4 units
            // above it, at its old depth.
            const Vector3 rim = center + Vector3(std::cos(radians), std::sin(radians), 0.0f) * bound;
            touched.SetPosition({rim.x, rim.y, at.z});
        }
    }
    return delta;
}

// Distance from the centre to the ellipse's edge in the direction of the touched object. The line
// y = kx meets the ellipse at x = ab / sqrt(b² + a²k²). With radii 4 and 3 and k = 1 the root is
// 5, x and y are both 2.4, and the bound is about 3.39.
float MixingTool::CalculatedEllipticalMovement(Vector3 center, float bound) const {
    if (!m_UseEllipticalMovement) {
        return bound;
    }
    const Vector3 offset = m_TouchableObject->GetTransform().Position() - center;
    const float a = m_EllipticalRadii.x;
    const float b = m_EllipticalRadii.y;
    // A vertical direction has no finite slope, so the vertical radius is returned directly. At
    // the centre itself no direction exists and the plain bound is kept.
    if (offset.x == 0.0f) {
        return offset.y == 0.0f ? bound : b;
    }
    const float k = offset.y / offset.x;
    const float root = std::sqrt(b * b + a * a * k * k);
    if (root == 0.0f) {
        return bound;
    }
    return glm::length(Vector2(a * b / root, std::abs(a * b * k) / root));
}

void MixingTool::OnToolTouchMoved() {
    const float before = m_LastAngle;
    const float delta = FollowFinger(true);
    const float target = before + delta;
    if (target != before) {
        PlayIfSilent(m_MixingMoveSFX);
    }
    // Read again instead of reusing the target, because FollowFinger may have switched to a volume
    // with another centre.
    m_LastAngle = GetAngle(m_TouchableObject->GetTransform().Position());
    if (m_MixOnMovement) {
        OnMixing(delta, m_TouchableObject->DeltaTime());
    }
    NotifyObservers(eMixingEvent::Mixing);
}

// Counts the swing, stirs the mixture and leans the tool. A swing of 10 degrees in 0.02 seconds
// reaches the mixture as a speed of 500 degrees per second. A time step of zero or less is
// ignored, as the speed divides by it.
void MixingTool::OnMixing(float deltaAngle, float deltaTime) {
    if (deltaTime <= 0.0f) {
        return;
    }
    // Added before Mix, so that the ratio passed there already includes this swing. The absolute
    // value makes stirring in either direction count.
    AddTotalAngle(std::abs(deltaAngle));
    if (!m_Mixture) {
        return;
    }
    m_Mixture->Mix(deltaAngle / deltaTime, deltaAngle, MixedRatio());
    // The reach shrinks or grows with the mixture and is never negative. At zero the method stops
    // below, which also keeps the tilt from dividing by zero.
    const float radius = std::max(std::max(m_Mixture->GetHighestVolumeSize(), MIN_MIXING_MOVEMENT_THRESHOLD) -
                                      MAX_MIXING_MOVEMENT_THRESHOLD,
                                  0.0f);
    m_MaxMixingDistance = radius;
    if (radius <= 0.0f || !m_Tilt || !m_MixtureVolume) {
        return;
    }
    Transform& touched = m_TouchableObject->GetTransform();
    // Sideways offset as a share of the reach: a tool half the reach to the left of the centre
    // gives 0.5 and leans by half of MAX_TILTING_ANGLE; the same offset to the right leans the
    // other way.
    const float side = (m_MixtureVolume->GetTransform().Position().x - touched.Position().x) / m_MaxMixingDistance;
    const float tilt = Math::Lerp(0.0f, MAX_TILTING_ANGLE, Math::Clamp01(std::abs(side)));
    const Vector3 angles = touched.LocalEulerAngles();
    touched.SetLocalEulerAngles({angles.x, angles.y, side >= 0.0f ? tilt : -tilt});
}

// Adds to the total and reports the thresholds. With a completion angle of 720 and 360 extra, each
// call from 720 on sends MixingFinished, and at 1080 MixingExplosion is sent once, provided
// m_ExplosionOnFail is set. Observers must therefore expect MixingFinished repeatedly.
void MixingTool::AddTotalAngle(float angle) {
    m_TotalAngle += std::max(angle, 0.0f);
    if (m_ExplosionOnFail && m_TotalAngle >= m_DegreesAmountCompletion + m_ExtraDegreesForExplosion) {
        if (m_IsExploding) {
            return;
        }
        // Set before observers are told and the touches are cancelled, so that anything they
        // trigger already finds the tool exploding.
        m_IsExploding = true;
        NotifyObservers(eMixingEvent::MixingExplosion);
        TouchManager::Instance().CancelAllTouches();
        if (m_TouchableObject) {
            m_TouchableObject->SetIsActive(false);
        }
    } else if (m_TotalAngle >= m_DegreesAmountCompletion) {
        NotifyObservers(eMixingEvent::MixingFinished);
    }
}

// Letting go too early brings the hint back and reports a stop; letting go once mixed locks the
// tool. MixingEnd follows in both cases, except after an explosion.
void MixingTool::OnToolTouchEnded() {
    if (MixedRatio() < 1.0f) {
        StartHint();
        NotifyObservers(eMixingEvent::MixingStopped);
    } else if (m_TouchableObject) {
        m_TouchableObject->SetIsActive(false);
    }
    StopIfPlaying(m_MixingStartSFX);
    StopIfPlaying(m_MixingMoveSFX);
    if (!m_IsExploding) {
        NotifyObservers(eMixingEvent::MixingEnd);
    }
}

void MixingTool::OnLateUpdate() {
    if (PauseManager::IsPaused() || !m_AssetFadeAnchor) {
        return;
    }
    ApplyShader();
}

// Sets the clipping shader and its limits on each enabled renderer of the fading part. It is
// repeated from OnLateUpdate because the surface and the tool's bounds both move while stirring.
void MixingTool::ApplyShader() {
    if (m_MixtureShaderClipping == nullptr || !m_UseFading || !m_ToolComponentToFade) {
        return;
    }
    const float surface = m_AssetFadeAnchor->Position().y;
    for (Renderer* renderer : m_ToolComponentToFade->Owner().GetComponentsInChildren<Renderer>()) {
        Material* material = renderer->IsEnabled() ? renderer->OwnMaterial() : nullptr;
        if (material == nullptr) {
            continue;
        }
        material->SetShader(m_MixtureShaderClipping);
        material->SetFloat("_PositionMin", surface);
        material->SetFloat("_PositionMax", renderer->WorldBounds().Max().y);
        material->SetFloat("_FadeDistance", m_AssetFadeDistance);
    }
}

void MixingTool::OnDestroy() {
    m_AssetFadeAnchor = nullptr;
    m_HintAnimation = nullptr;
    m_TouchableObject = nullptr;
    m_Mixture = nullptr;
    m_MixtureVolume = nullptr;
    m_MixtureShaderClipping = nullptr;
    ApplianceTool::OnDestroy();
}

// Unlike the hand tool, it keeps the volume it was given instead of looking it up on each move,
// and it plays no movement sound.
void AutomaticMixingTool::OnToolTouchMoved() {
    const float delta = FollowFinger(false);
    m_LastAngle = GetAngle(m_TouchableObject->GetTransform().Position());
    if (m_MixOnMovement) {
        OnMixing(delta, m_TouchableObject->DeltaTime());
    }
    NotifyObservers(eMixingEvent::Mixing);
}

void AutomaticMixingTool::OnMixing(float deltaAngle, float deltaTime) {
    if (deltaTime <= 0.0f) {
        return;
    }
    // The multiplied swing is used for the total, the speed and the mixture alike, so progress and
    // visible stirring stay in step. The reach and the lean are left alone here.
    const float step = deltaAngle * SPEED_MULTIPLIER;
    AddTotalAngle(std::abs(step));
    if (m_Mixture) {
        m_Mixture->Mix(step / deltaTime, step, MixedRatio());
    }
}
