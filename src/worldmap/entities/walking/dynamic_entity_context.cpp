/*
 * Runs the state machine of a walking entity and keeps its renderings in line with its heading.
 * The mover's start and stop reach the current state through here. A change of direction picks the
 * rendering for the new angle, hides the others and mirrors the picture for headings to the left.
 * Clips are started on each rendering that has them, hidden or not, so a turn in the middle of a
 * clip goes on with the same animation. A new location is also reported to the grid, if there is
 * one.
 */
#include "worldmap/entities/walking/dynamic_entity_context.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "worldmap/entities/entity.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap/entities/walking/puppet_animation.h"
#include "worldmap/grid/grid_manager.h"

namespace {

constexpr float STRAIGHT_UP = 90.0f;

} // namespace

std::string DynamicEntityContext::GetCurrentPlayingAnimationClip(ClipPlayer& anim) {
    for (const ClipState* clip : anim.States()) {
        if (clip->IsPlaying()) {
            return clip->Name();
        }
    }
    return {};
}

void DynamicEntityContext::Describe(Fields& fields) {
    Context::Describe(fields);
    fields.Add("m_TouchCollider", m_TouchCollider, Required);
    fields.Add("m_CurrentPuppetAnimation", m_CurrentPuppetAnimation);
    fields.Add("m_PuppetAnimations", m_PuppetAnimations);
}

void DynamicEntityContext::SetCurrentState(const StateKey& stateId) {
    // Read before the base call replaces the current state, because the event reports both.
    auto* previous = m_CurrentState.As<DynamicEntityState>();
    Context::SetCurrentState(stateId);
    OnStateChanged.Raise(previous, m_CurrentState.As<DynamicEntityState>());
}

Entity& DynamicEntityContext::GetEntity() const {
    // Until SetEntity has run, the entity on the context's own object is used, so there must be
    // one if this is called that early.
    return m_Entity ? *m_Entity : *Ref(GetComponent<Entity>());
}

void DynamicEntityContext::SetEntity(Entity& entity) {
    m_Entity = &entity;
}

void DynamicEntityContext::SetClosestGridNode(GridNode* node) {
    m_ClosestGridNode = node;
}

void DynamicEntityContext::SetCurrentLocation(std::string location) {
    // Setting the same location again leaves the grid untouched.
    if (location == m_CurrentLocation) {
        return;
    }
    // The member changes even when there is no grid. Going from "a" to "b", the entity is removed
    // from "a" before it is set at "b"; an empty location is passed on like any other.
    const std::string left = std::exchange(m_CurrentLocation, std::move(location));
    if (!GridManager::IsInstanceNull()) {
        GridManager::Instance().RemoveEntityLocation(GetEntity().EntityID(), left);
        GridManager::Instance().SetEntityLocation(GetEntity().EntityID(), m_CurrentLocation);
    }
}

void DynamicEntityContext::OnStartMoving() {
    if (auto* state = m_CurrentState.As<DynamicEntityState>()) {
        state->OnStartWalking();
    }
}

void DynamicEntityContext::OnStopMoving() {
    if (auto* state = m_CurrentState.As<DynamicEntityState>()) {
        state->OnStopWalking();
    }
}

void DynamicEntityContext::EnableTouches(bool enabled) {
    if (m_TouchCollider) {
        m_TouchCollider->SetEnabled(enabled);
    }
}

void DynamicEntityContext::SetCurrentPuppetAnimation(PuppetAnimation* puppet) {
    m_CurrentPuppetAnimation = puppet;
}

void DynamicEntityContext::OnDirectionChanged(Entity& entity) {
    SetOrientation(entity.Direction());
}

void DynamicEntityContext::SetOrientation(float angle) {
    // If several renderings suit the angle, the last one wins. If none does, the current rendering
    // and m_CurrentAngle stay as they were, while Mirror below still gets the new angle.
    for (const Ref<PuppetAnimation>& puppet : m_PuppetAnimations) {
        if (puppet->IsAnimationGoodForAngle(angle)) {
            m_CurrentAngle = angle;
            m_CurrentPuppetAnimation = puppet;
        }
    }
    for (const Ref<PuppetAnimation>& puppet : m_PuppetAnimations) {
        puppet->SetShown(puppet == m_CurrentPuppetAnimation);
    }
    Mirror(angle);
}

bool DynamicEntityContext::PlayAnimation(std::string_view animationName, bool forced) {
    if (!m_CurrentPuppetAnimation) {
        return false;
    }
    ClipPlayer& shown = m_CurrentPuppetAnimation->Animation();
    // The shown rendering decides for all: if it lacks the clip or is already playing it, the
    // others are left alone too.
    if (shown.Find(animationName) == nullptr || shown.IsPlaying(animationName)) {
        return false;
    }
    const std::string playing = GetCurrentPlayingAnimationClip(shown);
    // Only a clip that does not loop is waited for, since a looping one has no end to wait for.
    // During a looping idle a new clip starts at once; during a single gesture it is queued,
    // unless forced.
    const bool mustWait = !forced && !playing.empty() && shown.Find(playing)->Wrap() != eClipWrap::Loop;
    // The choice between queueing and playing is made once and used for every rendering, so that
    // they stay in step. One without the clip is passed over.
    for (const Ref<PuppetAnimation>& puppet : m_PuppetAnimations) {
        ClipPlayer& player = puppet->Animation();
        if (player.Find(animationName) == nullptr) {
            continue;
        }
        if (mustWait) {
            player.Queue(animationName);
        } else {
            player.Play(animationName);
        }
    }
    return true;
}

float DynamicEntityContext::GetAnimationLength(std::string_view animationName) const {
    const ClipState* clip =
        m_CurrentPuppetAnimation ? m_CurrentPuppetAnimation->Animation().Find(animationName) : nullptr;
    // Zero means that there is no rendering or that it lacks the clip.
    return clip != nullptr ? clip->Length() : 0.0f;
}

void DynamicEntityContext::SetSpeed(std::string_view animationName, float speed) {
    // Hidden renderings get the speed too, so the pace does not change when the entity turns.
    for (const Ref<PuppetAnimation>& puppet : m_PuppetAnimations) {
        if (ClipState* clip = puppet->Animation().Find(animationName)) {
            clip->SetSpeed(speed);
        }
    }
}

void DynamicEntityContext::Mirror(float angle) {
    // The flip is applied to the rendering's parent; without a parent nothing is mirrored.
    SceneObject* holder = m_CurrentPuppetAnimation ? m_CurrentPuppetAnimation->Owner().Parent() : nullptr;
    if (holder == nullptr) {
        return;
    }
    // With angles from -180 to 180, 135 and -135 both point left and are mirrored, while 45 and
    // exactly 90 are not.
    const bool isMirrored = std::abs(angle) > STRAIGHT_UP && m_CurrentPuppetAnimation->IsReversable();
    const Vector3 scale = m_CurrentPuppetAnimation->GetTransform().LocalScale();
    // The size is taken from the rendering and the sign from the heading alone. A rendering with
    // an x scale of 0.5 gives its holder -0.5 or 0.5, whatever the holder had before, so repeated
    // calls do not flip it back.
    holder->GetTransform().SetLocalScale(WithX(scale, isMirrored ? -std::abs(scale.x) : std::abs(scale.x)));
}
