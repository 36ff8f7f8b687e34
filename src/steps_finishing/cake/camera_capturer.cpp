/*
 * Copies the camera's target into a texture once per request and hands it to the minigame manager,
 * as decoration or slush according to m_IsCake. TakePicture only raises a flag and switches the
 * camera on. The camera's Rendered signal then calls OnRendered, which does the copying and clears
 * both again.
 */
#include "steps_finishing/cake/camera_capturer.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"

void CameraCapturer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_IsCake", m_IsCake);
}

void CameraCapturer::OnCreate() {
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        Log::Error("{}: there is no camera to take the dessert's picture with", Owner().Path());
        return;
    }
    camera->Rendered.Add(this, &CameraCapturer::OnRendered);
    // A picture asked for before creation keeps the camera on.
    camera->SetEnabled(m_CanTakePicture);
}

void CameraCapturer::TakePicture() {
    m_CanTakePicture = true;
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetEnabled(true);
    }
}

void CameraCapturer::OnDestroy() {
    if (Camera* camera = GetComponent<Camera>()) {
        camera->Rendered.Remove(this, &CameraCapturer::OnRendered);
    }
}

void CameraCapturer::OnRendered(Painter*) {
    // Only the camera beside it calls, so it is there.
    Camera* camera = GetComponent<Camera>();
    // Without a target the request stays pending and the camera stays on for another try.
    if (!m_CanTakePicture || !camera->Target()) {
        return;
    }
    Image square = camera->Target()->ReadPixels().Cropped(0, 0, PICTURE_SIZE, PICTURE_SIZE);
    if (!m_RenderTargetTexture) {
        m_RenderTargetTexture = std::make_shared<Texture>(std::move(square));
    } else {
        // Later pictures refill the texture already handed out, so whoever holds it sees the new
        // pixels.
        m_RenderTargetTexture->EditPixels() = std::move(square);
    }
    if (m_IsCake) {
        MinigameManager::Instance().SetDecorationTexture(m_RenderTargetTexture);
    } else {
        MinigameManager::Instance().SetSlushTexture(m_RenderTargetTexture);
    }
    m_CanTakePicture = false;
    camera->SetEnabled(false);
}
