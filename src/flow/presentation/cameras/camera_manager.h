#pragma once

#include "core/display/i_camera_registry.h"
#include "core/values/ordered_map.h"
#include "engine/render/camera.h"

#include "flow/presentation/cameras/camera_size_calculator.h"
#include <optional>

class SceneCameraSetup;

/// The cameras by name, all fitted to the screen. It makes the two standard ones, "MainCamera" and "GUICamera".
class CameraManager : public Component, public ICameraRegistry {
public:
    static constexpr std::string_view MAIN_CAMERA_PATH = "Prefabs/Cameras/MainCamera";
    static constexpr std::string_view GUI_CAMERA_PATH = "Prefabs/Cameras/GUICamera";

    static CameraManager& Instance();
    static void Init();
    static bool IsInstanceNull();
    static Event<>& OnOrthograpicCameraSizeChanged();
    /// The colour that films clear the screen to as they load and close: the main camera's background. Unset until
    /// a film sets it.
    static std::optional<Color> CLEAR_COLOR();
    static void SetClearColor(const Color& color);

    /// Throws for a name that was never registered; null, with an error, when its camera is destroyed.
    [[nodiscard]] Camera* Item(const std::string& key) const;
    [[nodiscard]] Camera* MainCamera() const override { return m_MainCamera; }
    /// Null, with an error, when no interface camera is registered.
    [[nodiscard]] Camera* GUICamera() const override;
    [[nodiscard]] std::vector<std::string> RegisteredKeys() const;

    void RegisterCamera(const std::string& cameraName, Camera& camera, bool applyAspect = true);
    void UnregisterCamera(const std::string& cameraName);
    void SetAllCamerasEnabled(bool isEnabled, const std::vector<std::string>& excludedKeys = {});

    void ApplyAspect(Camera& camera) const { m_CameraResizer.ApplyAspect(camera); }
    void RecalculateAspect();
    /// Of the two standard cameras.
    void ChangeOrthographicSize(float orthographicSize);

    [[nodiscard]] const std::shared_ptr<SceneCameraSetup>& GetCameraSetup() const { return m_CameraSetup; }
    void SetCameraSetup(std::shared_ptr<SceneCameraSetup> setup) { m_CameraSetup = std::move(setup); }

protected:
    void OnCreate() override;

private:
    Camera& CreateCamera(const std::string& name, std::string_view templatePath);

    OrderedMap<std::string, Ref<Camera>> m_Cameras;
    Ref<Camera> m_MainCamera;
    CameraSizeCalculator m_CameraResizer;
    std::shared_ptr<SceneCameraSetup> m_CameraSetup;
};
