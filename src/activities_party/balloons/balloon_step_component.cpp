#include "activities_party/balloons/balloon_step_component.h"

#include "audio/audio_manager.h"
#include "engine/scene/fields.h"

void BalloonStepComponent::Describe(Fields& fields) {
    SelectionStepComponent::Describe(fields);
    fields.Add("m_DeflatingSFX", m_DeflatingSFX);
}

void BalloonStepComponent::Reset() {
    SelectionStepComponent::Reset();
}

void BalloonStepComponent::SetItem(const std::string& id, SceneObject* item) {
    SelectionStepComponent::SetItem(id, item);
    OnItemSelected(item);
}

void BalloonStepComponent::OnItemSelected(SceneObject* item) {
    NotifyObservers(eBalloonActions::NEW_BALLOON_CHOSEN);
    PlayAppearAnimation();
}

void BalloonStepComponent::PlayAppearAnimation() {
    // Without its clips the balloon is there at once.
    NotifyObservers(eBalloonActions::BALLOON_APPEARANCE_COMPLETED);
}

void BalloonStepComponent::UpdateInflatingAnimation(float ratio) {}

void BalloonStepComponent::PlayBurstingAnimation() {
    if (m_DeflatingSFX && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(m_DeflatingSFX);
    }
    OnBurstCompleted();
}

void BalloonStepComponent::OnBurstCompleted() {
    NotifyObservers(eBalloonActions::BALLOON_BURST_COMPLETED);
    Reset();
}

void BalloonStepComponent::Hide() {}
