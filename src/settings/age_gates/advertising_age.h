#pragma once

namespace OrvikStudios::AgeGates {

/// What the gate asks of the advertising rules about the grown-up's age.
namespace AdvertisingAge {

/// The age from which advertising treats the user as an adult.
[[nodiscard]] int AdulthoodAge();
/// The current year minus the saved year of birth, below the adulthood age.
[[nodiscard]] bool IsUnderage();
/// Saves "UNDERAGE" after a year of birth was saved.
void UpdateUnderageStatus();

} // namespace AdvertisingAge

} // namespace OrvikStudios::AgeGates
