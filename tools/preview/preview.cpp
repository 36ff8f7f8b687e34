/*
 * Turns a request into one image by loading its subjects, stepping the application, optionally
 * holding a clip, then capturing through a new camera. The steps share the live scene rather than
 * passing objects along, so their order matters. Failures surface as exceptions, before any
 * capture.
 */
#include "preview.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr float CAMERA_Z = -5000.0f;

void LoadSubject(const std::string& path) {
    // Templates win when a path names both; scenes load additively so earlier subjects stay.
    if (const SceneObject* original = Assets::LoadTemplate(path)) {
        Instantiate(*original);
    } else if (!Scenes::Exists(path) || Scenes::LoadNow(path, eSceneLoadMode::Additive) == nullptr) {
        throw std::runtime_error(fmt::format("There is no scene or template \"{}\"", path));
    }
}

void HoldClip(const std::string& name, float seconds) {
    bool isFound = false;
    for (ClipPlayer* player : Scenes::FindComponents<ClipPlayer>()) {
        if (ClipState* state = player->Find(name)) {
            player->Play(name);
            state->SetTime(seconds);
            player->Pose();
            isFound = true;
        }
    }
    if (!isFound) {
        throw std::runtime_error(fmt::format("Nothing here has a clip \"{}\"", name));
    }
}

void TakeOverTheScreen(const PreviewRequest& request) {
    for (Camera* other : Camera::All()) {
        // Cameras with a target stay on, even ones disabled before; the rest go dark. This
        // precedes creating the preview camera, so the loop never touches it.
        other->SetEnabled(other->Target() != nullptr);
    }
    auto& camera = SceneObject::Create("PreviewCamera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({request.center, CAMERA_Z});
    // Zoom 2 halves the size, doubling the subject on screen.
    camera.SetOrthographicSize(Camera::REFERENCE_SIZE / request.zoom);
    camera.SetBackground(request.background);
}

} // namespace

Image RenderPreview(const PreviewRequest& request) {
    for (const std::string& subject : request.subjects) {
        LoadSubject(subject);
    }
    // The inclusive bound runs one extra frame: 0 seconds gives 1, 0.5 gives 31.
    for (int frame = 0; frame <= Math::RoundToInt(request.waitSeconds / FRAME_SECONDS); ++frame) {
        Application::Current().RunFrame(FRAME_SECONDS);
    }
    // Held after the last frame, so no later step moves the clip on.
    if (!request.clip.empty()) {
        HoldClip(request.clip, request.clipSeconds);
    }
    TakeOverTheScreen(request);
    return Screen::Capture();
}
