#pragma once

#include <string_view>

/// Makes start-up run whichever scene the app was opened in.
namespace InitializationSceneLoader {

bool IsEnabled();
void SetIsEnabled(bool isEnabled);

/// Loads the start scene beside the others, unless it is among them.
void EnsureLoaded(std::string_view startScene);

} // namespace InitializationSceneLoader
