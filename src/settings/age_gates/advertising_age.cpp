#include "settings/age_gates/advertising_age.h"

#include "engine/platform/wall_clock.h"
#include "persistence/save/save_manager.h"
#include "settings/age_gates/age_gate.h"

namespace OrvikStudios::AgeGates::AdvertisingAge {

namespace {

// Until the advertising configuration names its own, the age that the stores count as adult.
constexpr int DEFAULT_ADULTHOOD_AGE = 18;

} // namespace

int AdulthoodAge() {
    return DEFAULT_ADULTHOOD_AGE;
}

bool IsUnderage() {
    const int year = WallClock::LocalNow().Year();
    const int birthYear = SaveManager::Instance().Load(AgeGate::BIRTHYEAR_SAVE_KEY, year);
    return year - birthYear < AdulthoodAge();
}

void UpdateUnderageStatus() {
    SaveManager::Instance().Save(AgeGate::UNDERAGE_SAVE_KEY, IsUnderage());
}

} // namespace OrvikStudios::AgeGates::AdvertisingAge
