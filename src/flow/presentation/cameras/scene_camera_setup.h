#pragma once

#include "engine/assets/asset.h"

#include <vector>

/// Lets chosen views be seen from closer on screens that are wider than 4:3.
class SceneCameraSetup : public Asset {
public:
    static constexpr std::string_view PATH = "Prefabs/Cameras/SceneCameraSetup";

    /// Null when the asset is missing.
    static std::shared_ptr<SceneCameraSetup> GetCameraSetup();

    void RefreshCamerasForScene(std::string_view sceneKey) const;
    [[nodiscard]] bool ShouldApplyCameraChanges() const;
    [[nodiscard]] bool ContainsKeyForScene(std::string_view sceneKey) const;
    void ReloadDefaults() const;

    void Describe(Fields& fields) override;

private:
    bool m_RespectSafeAreas = true;
    float m_DefaultCameraOrthographicSize = 384.0f;
    float m_MinSupportAspectRatio = 4.0f / 3.0f;
    float m_OrthographicSize = 320.0f;
    std::vector<std::string> m_SceneKeys;
};
