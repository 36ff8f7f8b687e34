/*
 * Moves the narrator's figure between two anchors and keeps its clip going. Display and Hide cut
 * off a slide under way, then start a new one or finish at once; either way they end in
 * DisplayEnded or HideEnded, which clear the moving flag and raise the event. The wanted clip name
 * and the started one are kept apart, and OnUpdate starts the wanted clip again once the started
 * one no longer plays. The repeat button hands the current step's lines back to the narrator.
 */
#include "audio/narrators/vo_animation.h"

#include "audio/narrators/baking_vo_controller.h"
#include "core/interpolation/interpolation_animation.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "input_ui/scene_ui/ui_button.h"

void VOAnimation::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_DisplayedAnchor", m_DisplayedAnchor, Required);
    fields.Add("m_HiddenAnchor", m_HiddenAnchor, Required);
    fields.Add("m_AssetAnimationTemplate", m_AssetAnimationTemplate, Required);
    fields.Add("m_AssetAnimationOffset", m_AssetAnimationOffset);
    fields.Add("m_LayerMaskName", m_LayerMaskName);
    fields.Add("m_IsPausable", m_IsPausable);
    fields.Add("m_RepeatButton", m_RepeatButton);
    fields.AddMethod("TransitionEnded", this, &VOAnimation::TransitionEnded);
}

void VOAnimation::Display() {
    BeginMove();
    if (m_RepeatButton) {
        m_RepeatButton->SetEnabled(false);
    }
    // With no figure there is nothing to slide, so the end is reported at once and a listener is
    // not left waiting.
    if (!m_AssetAnimation) {
        DisplayEnded(Owner());
        return;
    }
    m_AssetAnimation->Owner().SetActive(true);
    SlideTo(*m_DisplayedAnchor, &VOAnimation::DisplayEnded);
}

void VOAnimation::Hide(bool useTransition) {
    BeginMove();
    // The figure goes back to idle before it moves, so it does not talk on its way out.
    StopAnimation();
    if (m_AssetAnimation && useTransition) {
        SlideTo(*m_HiddenAnchor, &VOAnimation::HideEnded);
        return;
    }
    if (m_AssetAnimation) {
        m_AssetAnimation->GetTransform().SetPosition(m_HiddenAnchor->Position());
    }
    HideEnded(Owner());
}

void VOAnimation::PlayAnimation(std::string_view name) {
    m_ToAnimationName = name.empty() ? GetDefaultAnimationName() : name;
    PlayTransitionAnimation(m_ToAnimationName);
}

void VOAnimation::StopAnimation() {
    // Nothing is started or raised when idle is already the wanted clip.
    if (m_ToAnimationName != GetIdleAnimationName()) {
        PlayAnimation(GetIdleAnimationName());
    }
}

void VOAnimation::TransitionEnded() {
    PlayTransitionAnimation(m_ToAnimationName);
}

void VOAnimation::PlayTransitionAnimation(const std::string& name) {
    // The figure has no in-between clips: the wanted one starts at once.
    PlayAssetAnimation(name);
    m_OnTransitionEnded.Raise();
}

void VOAnimation::PlayRepeatableVO() {
    BakingVOController& narrator = BakingVOController::Instance();
    // The button is ignored while a line sounds or the queue is still at work, so a second press
    // adds nothing.
    if (narrator.IsVOPlaying() || !narrator.CanPlayVO()) {
        return;
    }
    for (const std::vector<BakingVOController::sVOInfo>& group : narrator.RepeatableVOs()) {
        narrator.PlayRandomVO(group);
    }
}

void VOAnimation::OnNotify(ISubject& sender, const Boxed& args) {
    if (m_RepeatButton && m_RepeatButton->IsFired(sender, args)) {
        OnRepeatButtonClicked();
    }
}

void VOAnimation::OnRepeatButtonClicked() {
    PlayRepeatableVO();
}

void VOAnimation::OnCreate() {
    m_AssetAnimation = Instantiate(*m_AssetAnimationTemplate, &Owner());
    m_AssetAnimation->GetTransform().SetLocalPosition(m_AssetAnimationOffset);
    // Set after the figure is attached, so that the figure gets the layer too.
    Owner().SetLayerRecursively(Layers::Named(m_LayerMaskName));
    StopAnimation();

    // A button that is part of the figure comes and goes with it.
    if (!m_RepeatButton) {
        m_RepeatButton = Owner().GetComponentInChildren<UIButton>(true);
    }
    if (m_RepeatButton) {
        m_RepeatButton->RegisterObserver(this);
    }
}

void VOAnimation::OnUpdate() {
    const bool isHeld = m_IsPausable && PauseManager::IsPaused();
    if (!isHeld && m_AssetAnimation && !m_AssetAnimation->IsPlaying(m_CurrentAnimationName)) {
        TransitionEnded();
    }
}

void VOAnimation::PlayAssetAnimation(const std::string& name) {
    m_CurrentAnimationName = name;
    if (ClipState* clip = m_AssetAnimation ? m_AssetAnimation->Find(name) : nullptr) {
        clip->SetWrap(eClipWrap::Loop);
        m_AssetAnimation->Play(name);
    }
}

void VOAnimation::BeginMove() {
    if (m_CurrentAnimation) {
        // The member is emptied before the stop and the flag is set after it, so a stopped slide
        // that reports its end cannot leave the flag false.
        std::exchange(m_CurrentAnimation, nullptr)->StopAnimation(true);
    }
    m_WindowIsMoving = true;
}

void VOAnimation::SlideTo(const Transform& anchor, SlideEnded onEnded) {
    const Transform& figure = m_AssetAnimation->GetTransform();
    // Rotation and scale aim at their present values, so only the position changes. The target is
    // a world position, hence SetIsLocal(false).
    m_CurrentAnimation = InterpolationAnimation::InterpolateObject(
        figure.Owner(), anchor.Position(), figure.EulerAngles(), figure.LocalScale(), DISPLAY_AND_HIDE_DURATION,
        InterpolationAnimation::Quad, {this, onEnded});
    m_CurrentAnimation->SetIsLocal(false);
    m_CurrentAnimation->StartAnimation();
}

void VOAnimation::DisplayEnded(SceneObject& /*figure*/) {
    m_WindowIsMoving = false;
    m_OnDisplayingEnded.Raise();
    if (m_RepeatButton) {
        m_RepeatButton->SetEnabled(true);
    }
}

void VOAnimation::HideEnded(SceneObject& /*figure*/) {
    m_WindowIsMoving = false;
    // The wanted clip is started while the figure is still active; only then is the figure
    // switched off.
    PlayAssetAnimation(m_ToAnimationName);
    if (m_AssetAnimation) {
        m_AssetAnimation->Owner().SetActive(false);
    }
    m_OnHidingEnded.Raise();
}
