/*
 * Plays a looping footsteps hint: the show clip leads to the hide clip, whose end starts a timer
 * that plays the show clip again. Each step first looks at a shared disabled flag, which is how
 * stopping breaks the loop wherever it stands. While it runs, the hint observes the touch
 * manager's context and stops itself when a path is begun.
 */
#include "worldmap_inhabitants/wishes/character_entity_drag_hint.h"

#include "core/logging/deorvik.h"
#include "core/state/context.h"
#include "engine/scene/fields.h"
#include "flow/animation/components/animation_controller.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap/touch/touch_manager.h"

namespace {

constexpr const char* PATH_STATE = "PATH_STATE";

} // namespace

void CharacterEntityDragHint::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_ShowFootstepsAnimationClip", m_ShowFootstepsAnimationClip);
    fields.Add("m_HideFootstepsAnimationClip", m_HideFootstepsAnimationClip);
    fields.Add("m_RepeatInterval", m_RepeatInterval);
    fields.Add("m_PositionOffset", m_PositionOffset);
}

void CharacterEntityDragHint::OnNotify(ISubject& subject, const Boxed& args) {
    SubjectObserver::OnNotify(subject, args);
    const auto* text = args.TryAs<std::string>();
    // Other subjects and other states of the context are ignored; the text must match exactly.
    if (dynamic_cast<Context*>(&subject) != nullptr && text != nullptr && *text == PATH_STATE) {
        StopHint();
        // One path is enough to end the hint; the next StartHint registers it again.
        subject.UnregisterObserver(this);
    }
}

void CharacterEntityDragHint::Show() {
    // The map's size is known only once the map is there.
    SetDepth();
    StartHint(0.0f);
}

void CharacterEntityDragHint::Show(float delay) {
    Show();
}

void CharacterEntityDragHint::Hide() {
    StopHint();
}

void CharacterEntityDragHint::StartHint(float delay) {
    // Without a touch manager the footsteps still play, but no path state reaches them to stop
    // them.
    if (const Ref<WorldMap::Touch::TouchManager> touch = WorldMap::Touch::TouchManager::Instance()) {
        touch->Context().RegisterObserver(this);
    }
    // Has to be cleared before playing, because the play steps return at once while it is set.
    m_HintDisabled = false;
    PlayShowFootstepsAnimation();
}

void CharacterEntityDragHint::StopHint() {
    // Set before the animation is stopped, so that a completion callback arriving late finds the
    // flag and does not carry the loop on.
    m_HintDisabled = true;
    if (m_AnimationController) {
        m_AnimationController->Stop();
    }
    m_RepeatTimer.Stop();
}

void CharacterEntityDragHint::SetDepth() {
    const WorldMapManager* map = WorldMapManager::Instance();
    if (map == nullptr) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    const float halfHeight = map->WorldMapSize().height / 2.0f;
    // Depth grows with height on the map. On a map 20 high, y = -10 gives a z of 0 and y = 4 gives
    // 14, before the offset is added.
    GetTransform().SetPosition(Vector3(position.x, position.y, position.y + halfHeight) + m_PositionOffset);
}

void CharacterEntityDragHint::PlayShowFootstepsAnimation() {
    if (m_HintDisabled) {
        return;
    }
    if (m_ShowFootstepsAnimationClip.empty() || !m_AnimationController) {
        // A missing clip is skipped with a warning and the loop goes on to its next step, so a
        // hint with just one of its clips still works.
        Deorvik::LogWarning(fmt::format("m_ShowFootstepsAnimationClip is null. ({})", Owner().Path()));
        PlayHideFootstepsAnimation();
        return;
    }
    m_AnimationController->Play(m_ShowFootstepsAnimationClip,
                                {this, &CharacterEntityDragHint::OnShowFootstepsAnimationComplete});
}

void CharacterEntityDragHint::PlayHideFootstepsAnimation() {
    if (m_HintDisabled) {
        return;
    }
    if (m_HideFootstepsAnimationClip.empty() || !m_AnimationController) {
        Deorvik::LogWarning(fmt::format("m_HideFootstepsAnimationClip is null. ({})", Owner().Path()));
        OnHideFootstepsAnimationComplete();
        return;
    }
    m_AnimationController->Play(m_HideFootstepsAnimationClip,
                                {this, &CharacterEntityDragHint::OnHideFootstepsAnimationComplete});
}

void CharacterEntityDragHint::OnShowFootstepsAnimationComplete() {
    PlayHideFootstepsAnimation();
}

void CharacterEntityDragHint::OnHideFootstepsAnimationComplete() {
    // An interval of exactly 0 means that the footsteps are played once and not repeated.
    if (m_RepeatInterval == 0.0f || m_HintDisabled) {
        return;
    }
    m_RepeatTimer.m_OnDone = {this, &CharacterEntityDragHint::PlayShowFootstepsAnimation};
    // An interval of 45 waits 30 seconds, and a negative one is raised to 0.
    m_RepeatTimer.Start(std::clamp(m_RepeatInterval, MIN_REPEAT_INTERVAL, MAX_REPEAT_INTERVAL));
}

void CharacterEntityDragHint::OnCreate() {
    SubjectObserver::OnCreate();
    m_AnimationController = GetComponent<AnimationController>();
}

void CharacterEntityDragHint::OnStart() {
    SubjectObserver::OnStart();
}

void CharacterEntityDragHint::OnUpdate() {
    SubjectObserver::OnUpdate();
    // The timer moves on only when it is ticked here; without this the footsteps would not come
    // back after their first round.
    m_RepeatTimer.Update();
}
