#pragma once

#include <string>
#include <string_view>

class ABTestConfiguration;

/// Tells the data server what it needs to place the player in a test group, and remembers the group it chooses.
namespace ABTest {

inline constexpr std::string_view PARAMETER_URI = "ab";

void Initialize();
bool IsInitialized();
/// Null before `Initialize`.
ABTestConfiguration* Configuration();

/// The details that go with every data-server request. Each call is reported to telemetry.
std::string ParameterJsonContent(bool humanReadable = false, bool keysAlphabetical = false);
std::string ParameterURIContent(bool humanReadable = false, bool keysAlphabetical = false);

void SetIsUserEligible(bool isEligible);
bool IsAbInformationAvailable();

} // namespace ABTest
