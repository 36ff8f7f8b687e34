/*
 * Creates the main and interface cameras, keeps a register of cameras by name and fits them to the
 * screen. Instance makes the manager on first use, and OnCreate then loads the cameras and
 * subscribes to screen resizes. Each resize computes the shape once and applies it to the
 * registered cameras. The instance, the size event and the clear colour sit in per-app state,
 * apart from the component.
 */
#include "flow/presentation/cameras/camera_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/screen.h"
#include "flow/presentation/cameras/scene_camera_setup.h"

#include <algorithm>

namespace {

// Being outside the component, the clear colour can be set before a manager exists. The Ref reads
// as null once its manager is destroyed, and Init then makes a new one.
struct CameraManagerState {
    Ref<CameraManager> instance;
    Event<> orthographicSizeChanged;
    std::optional<Color> clearColor;
};

constexpr const char* GUI_CAMERA_NAME = "GUICamera";

CameraManagerState& State() {
    return PerApp<CameraManagerState>::Get();
}

} // namespace

CameraManager& CameraManager::Instance() {
    Init();
    // Relies on OnCreate having stored the instance by the time Init returns.
    return *State().instance;
}

void CameraManager::Init() {
    if (IsInstanceNull()) {
        SceneObject& object = SceneObject::Create("CameraManager");
        object.AddComponent<CameraManager>();
        object.KeepAcrossLoads();
    }
}

bool CameraManager::IsInstanceNull() {
    return !State().instance;
}

Event<>& CameraManager::OnOrthograpicCameraSizeChanged() {
    return State().orthographicSizeChanged;
}

std::optional<Color> CameraManager::CLEAR_COLOR() {
    return State().clearColor;
}

void CameraManager::SetClearColor(const Color& color) {
    State().clearColor = color;
    // Checks for a manager first, because Instance would create one. Without a manager the colour
    // just waits in the state until OnCreate applies it.
    if (Camera* camera = IsInstanceNull() ? nullptr : Instance().MainCamera()) {
        camera->SetBackground(color);
    }
}

void CameraManager::OnCreate() {
    // A second manager stops here without cameras or a resize handler, and the first stays in
    // charge.
    if (!IsInstanceNull()) {
        Log::Warning("CameraManager has already been initialized.");
        return;
    }
    State().instance = this;
    m_CameraSetup = SceneCameraSetup::GetCameraSetup();
    m_CameraResizer.CalculateAspect();
    m_MainCamera = CreateCamera("MainCamera", MAIN_CAMERA_PATH);
    CreateCamera(GUI_CAMERA_NAME, GUI_CAMERA_PATH);
    // The bars outside the supported shapes are the colour of the world's own background.
    Screen::SetBarColor(m_MainCamera->Background());
    // Has to come after the bar colour is read, or the bars would take the clear colour instead of
    // the template's background.
    if (const std::optional<Color> clearColor = CLEAR_COLOR()) {
        m_MainCamera->SetBackground(*clearColor);
    }
    // Fits the new cameras at once; the subscription below only covers later resizes.
    RecalculateAspect();
    Screen::Resized().Add(this, &CameraManager::RecalculateAspect);
}

Camera& CameraManager::CreateCamera(const std::string& name, std::string_view templatePath) {
    const Camera* original = Assets::LoadTemplate<Camera>(templatePath);
    if (original == nullptr) {
        throw std::runtime_error(fmt::format("There is no camera template {}", templatePath));
    }
    Camera& camera = Instantiate(*original);
    camera.Owner().KeepAcrossLoads();
    // Replaces an entry of the same name, whereas RegisterCamera refuses one.
    m_Cameras[name] = camera;
    return camera;
}

Camera* CameraManager::Item(const std::string& key) const {
    Camera* camera = m_Cameras.at(key);
    if (camera == nullptr) {
        Log::Error("Camera is not registered");
    }
    return camera;
}

Camera* CameraManager::GUICamera() const {
    // Item throws for an unknown name, so this check is what makes a missing interface camera an
    // error with a null result.
    if (!m_Cameras.contains(GUI_CAMERA_NAME)) {
        Log::Error("Camera is not registered");
        return nullptr;
    }
    return Item(GUI_CAMERA_NAME);
}

std::vector<std::string> CameraManager::RegisteredKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, camera] : m_Cameras) {
        keys.push_back(key);
    }
    return keys;
}

void CameraManager::RegisterCamera(const std::string& cameraName, Camera& camera, bool applyAspect) {
    // On a duplicate name the camera registered first stays, and the new one is not fitted.
    if (!m_Cameras.emplace(cameraName, camera).second) {
        Log::Error("Camera with this name already exists!");
        return;
    }
    if (applyAspect) {
        ApplyAspect(camera);
    }
}

void CameraManager::UnregisterCamera(const std::string& cameraName) {
    if (m_Cameras.erase(cameraName) == 0) {
        Log::Warning("Camera already removed!");
    }
}

void CameraManager::SetAllCamerasEnabled(bool isEnabled, const std::vector<std::string>& excludedKeys) {
    for (const auto& [key, camera] : m_Cameras) {
        // A destroyed camera keeps its entry, with a null Ref, until it is unregistered.
        if (camera && std::ranges::find(excludedKeys, key) == excludedKeys.end()) {
            camera->SetEnabled(isEnabled);
        }
    }
}

void CameraManager::RecalculateAspect() {
    m_CameraResizer.CalculateAspect();
    // Reaches every live camera in the register, also those registered with applyAspect off.
    for (const auto& [key, camera] : m_Cameras) {
        if (camera) {
            ApplyAspect(*camera);
        }
    }
}

void CameraManager::ChangeOrthographicSize(float orthographicSize) {
    for (Camera* camera : {MainCamera(), GUICamera()}) {
        if (camera != nullptr) {
            camera->SetOrthographicSize(orthographicSize);
        }
    }
    // Raised even when neither camera was there to change. A later RecalculateAspect can replace
    // the size if the calculator has one of its own.
    OnOrthograpicCameraSizeChanged().Raise();
}
