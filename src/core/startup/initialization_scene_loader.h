#pragma once

#include <string_view>

/// Makes start-up run whichever scene the app was opened in.
namespace InitializationSceneLoader {

bool IsEnabled();
void SetIsEnabled(bool isEnabled);

/// Loads the start scene beside the active one, unless that is the start scene.
void EnsureLoaded(std::string_view startScene);

} // namespace InitializationSceneLoader
