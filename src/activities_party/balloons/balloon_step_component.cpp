/*
 * Turns a balloon's life on the pump into `eBalloonActions` notices. Choosing a design runs
 * SetItem, which swaps the pictures and then calls OnItemSelected, which announces the choice and
 * starts the appear clip. The ends of the appear and burst clips come back through callbacks that
 * notify in turn. Where there is no animator, those completion notices are sent at once, so a
 * listener waiting for them is not left hanging.
 */
#include "activities_party/balloons/balloon_step_component.h"

#include "activities_party/balloons/balloon_animator.h"
#include "activities_party/dragging/draggable_item.h"
#include "audio/audio_manager.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "worldmap_inhabitants/creations/balloon_assets.h"

void BalloonStepComponent::Describe(Fields& fields) {
    SelectionStepComponent::Describe(fields);
    fields.Add("m_Animator", m_Animator);
    fields.Add("m_DeflatingSFX", m_DeflatingSFX);
}

void BalloonStepComponent::OnCreate() {
    SelectionStepComponent::OnCreate();
    m_DraggableItem = Owner().GetComponent<DraggableItem>();
    if (m_DraggableItem) {
        m_DraggableItem->RegisterObserver(*this);
    }
}

void BalloonStepComponent::OnDestroy() {
    if (m_DraggableItem) {
        m_DraggableItem->UnregisterObserver(*this);
    }
    SelectionStepComponent::OnDestroy();
}

void BalloonStepComponent::OnNotify(ISubject& sender, const Boxed& args) {
    // What its balloon does while carried is the view's business.
    if (m_DraggableItem && &sender == static_cast<ISubject*>(m_DraggableItem.Get())) {
        return;
    }
    SelectionStepComponent::OnNotify(sender, args);
}

// Clearing the target zones matters when the balloon is used again: the next drag must not accept
// a place left from the last one.
void BalloonStepComponent::Reset() {
    SelectionStepComponent::Reset();
    if (m_Animator) {
        m_Animator->Stop();
    }
    if (m_DraggableItem) {
        m_DraggableItem->TargetZones().clear();
    }
}

void BalloonStepComponent::SetItem(const std::string& id, SceneObject* item) {
    // The balloon carries every design's pictures itself: nothing is parented to it.
    SetBalloon(id);
    OnItemSelected(item);
}

void BalloonStepComponent::SetBalloon(const std::string& itemId) {
    // It stays available: the step ends when the bunch is full, not when every balloon has a design.
    m_ItemId = itemId;
    if (!m_Animator) {
        return;
    }
    const std::string prefix =
        BalloonAssets::SpriteNameToAnimationSpriteName(BalloonAssets::ItemIdToSpriteName(itemId));
    // Names are matched by substring. With a prefix "Red", a sprite whose name contains "RedBig"
    // or "RedTail" is shown, and one containing "BlueBig" is switched off. Sprites with "Air" or
    // "air" in their names stay on for all designs.
    for (OrvikSprite* sprite : m_Animator->Owner().GetComponentsInChildren<OrvikSprite>(true)) {
        const std::string& name = sprite->CurrentSprite();
        bool shown = name.find("Air") != std::string::npos || name.find("air") != std::string::npos;
        for (const char* state : BALLOON_SPRITE_STATE_NAMES) {
            shown = shown || name.find(prefix + state) != std::string::npos;
        }
        sprite->Owner().SetActive(shown);
    }
}

void BalloonStepComponent::OnItemSelected(SceneObject* /*item*/) {
    // Sent before the clip starts, because the pump answers by zeroing its pressure and arming its
    // button.
    NotifyObservers(eBalloonActions::NEW_BALLOON_CHOSEN);
    if (!m_Animator) {
        NotifyObservers(eBalloonActions::BALLOON_APPEARANCE_COMPLETED);
        return;
    }
    // Hide switches this object off, so it has to be on again before the clip is played.
    m_Animator->Owner().SetActive(true);
    PlayAppearAnimation();
}

void BalloonStepComponent::PlayAppearAnimation() {
    if (!m_Animator) {
        // Without its clips the balloon is there at once.
        NotifyObservers(eBalloonActions::BALLOON_APPEARANCE_COMPLETED);
        return;
    }
    m_Animator->PlayAppearAnimation({this, &BalloonStepComponent::OnAppearCompleted});
}

void BalloonStepComponent::OnAppearCompleted() {
    NotifyObservers(eBalloonActions::BALLOON_APPEARANCE_COMPLETED);
}

void BalloonStepComponent::UpdateInflatingAnimation(float ratio) {
    if (m_Animator) {
        m_Animator->UpdateInflationAnimation(ratio);
    }
}

void BalloonStepComponent::PlayBurstingAnimation() {
    // Without an animator the burst completes inside this call, and the caller's observers react
    // before it returns.
    if (!m_Animator) {
        OnBurstCompleted();
        return;
    }
    m_Animator->PlayDeflatingAnimation({this, &BalloonStepComponent::OnBurstCompleted});
    if (m_DeflatingSFX && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(m_DeflatingSFX);
    }
}

void BalloonStepComponent::OnBurstCompleted() {
    // Observers are told before Reset, so they still find the drag's target zones in place.
    NotifyObservers(eBalloonActions::BALLOON_BURST_COMPLETED);
    Reset();
}

void BalloonStepComponent::Hide() {
    if (!m_Animator) {
        return;
    }
    m_Animator->Stop();
    m_Animator->Owner().SetActive(false);
}
