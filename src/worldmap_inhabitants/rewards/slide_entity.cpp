/*
 * Times a ride by the length of its sliding clip: the start hides the front seat's rider, and the
 * timer's end shows it again, empties the seats and stops the activity. OnCreate gives the timer
 * its callback and OnUpdate has to tick it, or the ride would not end.
 */
#include "worldmap_inhabitants/rewards/slide_entity.h"

#include "engine/animation/clip_player.h"
#include "worldmap/entities/components/passenger.h"

namespace WorldMap::Entities {

void SlideEntity::DoStartActivity() {
    AnimatedRewardEntity::DoStartActivity();
    // Without an animation or a clip of that name the timer is started with a length of 0.
    float slidingLength = 0.0f;
    if (!m_Animation.empty() && m_Animation.front()) {
        if (const ClipState* sliding = m_Animation.front()->Find(SLIDING_ANIMATION_NAME)) {
            slidingLength = sliding->Length();
        }
    }
    m_SlidingTimer.Start(slidingLength);
    HideCharacter();
}

void SlideEntity::RemoveEntity(Passenger& passenger) {
    // A rider put down before its slide ends, as when the map closes, must not stay hidden for the rest of the run.
    if (Entity* rider = passenger.CurrentEntity()) {
        rider->Owner().SetActive(true);
    }
    AnimatedRewardEntity::RemoveEntity(passenger);
}

void SlideEntity::HideCharacter() {
    if (Entity* rider = FirstRider()) {
        rider->Owner().SetActive(false);
    }
}

void SlideEntity::ShowCharacter() {
    if (Entity* rider = FirstRider()) {
        rider->Owner().SetActive(true);
    }
}

void SlideEntity::OnSlidingTimerDone() {
    // The rider is found through its seat, so it has to be shown before the seats are emptied.
    ShowCharacter();
    RemoveAllEntitiesFromPassengers(false);
    AnimatedRewardEntity::StopActivity();
}

void SlideEntity::OnCreate() {
    AnimatedRewardEntity::OnCreate();
    m_SlidingTimer.SetIsHandlingPauseManager(true);
    m_SlidingTimer.m_OnDone = {this, &SlideEntity::OnSlidingTimerDone};
}

void SlideEntity::OnUpdate() {
    AnimatedRewardEntity::OnUpdate();
    m_SlidingTimer.Update();
}

// Null both when there are no seats and when the front one is free.
Entity* SlideEntity::FirstRider() const {
    const std::vector<Passenger*> seats = Passengers();
    return seats.empty() ? nullptr : seats.front()->CurrentEntity();
}

} // namespace WorldMap::Entities
