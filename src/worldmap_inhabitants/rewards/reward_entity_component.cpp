/*
 * Picks narrator lines by the reward's entity id, counting starts in a short repeating cycle and
 * the pinata's taps in a running total.
 */
#include "worldmap_inhabitants/rewards/reward_entity_component.h"

#include "audio/narrators/vo_constants.h"
#include "audio/narrators/vo_controller.h"
#include "worldmap/entities/entity.h"

namespace {

constexpr int FIRST_PINATA_TAP = 1;
constexpr int LAST_PINATA_TAP = 5;

const VOConstants::Line* IntroLineFor(const std::string& rewardId) {
    if (rewardId == RewardEntityVOComponent::TRAMPOLINE || rewardId == RewardEntityVOComponent::JUMPING_CASTLE) {
        return &VOConstants::Rewards_TrampolineCastle;
    }
    if (rewardId == RewardEntityVOComponent::SLIDE) {
        return &VOConstants::Rewards_Slide;
    }
    if (rewardId == RewardEntityVOComponent::KIDDIE_RIDE) {
        return &VOConstants::Rewards_KiddieRide;
    }
    // A reward without a line of its own starts in silence.
    return nullptr;
}

void Play(const VOConstants::Line& line) {
    if (!VOController::IsInstanceNull()) {
        VOController::Instance().PlayVO(line);
    }
}

} // namespace

void RewardEntityVOComponent::PlayIntroVO() {
    const Entity* reward = TargetEntity();
    if (m_VOFrequencyCount == 1 && reward != nullptr) {
        if (const VOConstants::Line* line = IntroLineFor(reward->EntityID())) {
            Play(*line);
        }
    }
    // The count moves on whether or not a line was played. It runs 0, 1, 2, 0, so the starts that
    // find it at 1 are the second, fifth and eighth.
    m_VOFrequencyCount = (m_VOFrequencyCount + 1) % VO_FREQUENCY;
}

void RewardEntityVOComponent::PlayTapVO() {
    const Entity* reward = TargetEntity();
    if (reward == nullptr || reward->EntityID() != PINATA) {
        return;
    }
    // Nothing sets the total back, so a component speaks at its first and fifth tap and not in
    // later rounds.
    ++m_TapCount;
    if (m_TapCount == FIRST_PINATA_TAP) {
        Play(VOConstants::Rewards_Pinata1);
    } else if (m_TapCount == LAST_PINATA_TAP) {
        Play(VOConstants::Rewards_Pinata2);
    }
}
