#include "core/startup/initialization_scene_loader.h"

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"

namespace InitializationSceneLoader {
namespace {
constexpr std::string_view ENABLED_KEY = "Initialization.SceneLoader.IsEnabled";
}

bool IsEnabled() {
    return Preferences::GetInt(ENABLED_KEY, 1) == 1;
}

void SetIsEnabled(bool isEnabled) {
    Preferences::SetInt(ENABLED_KEY, isEnabled ? 1 : 0);
}

void EnsureLoaded(std::string_view startScene) {
    const std::string_view sceneName = startScene.substr(startScene.rfind('/') + 1);
    if (IsEnabled() && !Scenes::FindLoaded(sceneName)) {
        Scenes::Load(startScene, eSceneLoadMode::Additive);
    }
}

} // namespace InitializationSceneLoader
