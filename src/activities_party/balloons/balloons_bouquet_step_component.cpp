/*
 * Fills the bouquet's places with the chosen designs and announces its arrival. InitBalloons
 * copies design ids into the shown balloons, and GetCurrentBalloon later counts the ids that are
 * not empty. PlayAppearsAnimation starts the clip whose end calls OnBalloonAppeared, which
 * notifies the observers.
 */
#include "activities_party/balloons/balloons_bouquet_step_component.h"

#include "activities_party/balloons/balloon_draggable_item_zone.h"
#include "activities_party/balloons/balloon_step_component.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "worldmap_inhabitants/creations/balloon_bouquet.h"

void BalloonsBouquetStepComponent::Describe(Fields& fields) {
    StepComponent::Describe(fields);
    fields.Add("m_Balloons", m_Balloons);
    fields.Add("m_TargetZones", m_TargetZones);
    // The clip finds its callback by this name, so the string must change together with the clip's
    // event.
    fields.AddMethod("OnBalloonAppeared", this, &BalloonsBouquetStepComponent::OnBalloonAppeared);
}

void BalloonsBouquetStepComponent::InitBalloons(const std::vector<BalloonStepComponent*>& balloons) {
    for (size_t index = 0; index < m_Balloons.size(); ++index) {
        if (!m_Balloons[index]) {
            continue;
        }
        // With three places and one given balloon, place 0 gets its id and places 1 and 2 get an
        // empty one. A null entry counts as missing, and balloons beyond the last place are
        // ignored.
        const BalloonStepComponent* balloon = index < balloons.size() ? balloons[index] : nullptr;
        m_Balloons[index]->Init(balloon != nullptr ? balloon->ItemId() : std::string());
    }
}

void BalloonsBouquetStepComponent::PlayAppearsAnimation() {
    if (auto* player = Owner().GetComponent<ClipPlayer>()) {
        player->Play(APPEARANCE_ANIMATION_NAME);
    }
}

void BalloonsBouquetStepComponent::OnBalloonAppeared() {
    NotifyObservers(eBalloonBouquetEvent::BALLOON_BOUQUET_APPEARS);
}

int BalloonsBouquetStepComponent::GetCurrentBalloon() const {
    int count = 0;
    for (const Ref<MiniMapBalloon>& balloon : m_Balloons) {
        if (balloon && !balloon->BalloonId().empty()) {
            ++count;
        }
    }
    return count;
}
