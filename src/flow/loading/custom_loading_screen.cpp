/*
 * Renders a camera into a texture at the end of a frame and shows that still picture on a renderer
 * sized to fill the view. SetTexture starts the routine, which captures first, then activates the
 * renderer, hands its material the picture and calls back. The texture is loaded on first use and
 * kept in the component, so later captures draw into the same one.
 */
#include "flow/loading/custom_loading_screen.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "native/device/hardware_manager.h"

void CustomLoadingScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Depth", m_Depth);
    fields.Add("m_LoadingScreenRenderer", m_LoadingScreenRenderer, Required);
}

void CustomLoadingScreen::OnCreate() {
    constexpr float VIEW_HEIGHT = 2 * Camera::REFERENCE_SIZE;
    GetTransform().SetPosition({0, 0, m_Depth});
    // The width follows from the height: a screen ratio of 1.5 gives a picture one and a half
    // times as wide as it is high.
    GetTransform().SetLocalScale({HardwareManager::Instance().ScreenRatio() * VIEW_HEIGHT, VIEW_HEIGHT, 1});
}

void CustomLoadingScreen::SetTexture(Camera* mainCamera, const Callback<>& screenCaptureCallback) {
    StartRoutine(Capture(mainCamera, screenCaptureCallback));
}

Routine CustomLoadingScreen::Capture(Ref<Camera> camera, Callback<> onCaptured) {
    co_await EndOfFrame();
    const std::shared_ptr<RenderTexture> picture = RenderToTexture(camera);
    SetActive(true);
    m_LoadingScreenRenderer->OwnMaterial()->SetMainTexture(picture);
    onCaptured();
}

std::shared_ptr<RenderTexture> CustomLoadingScreen::RenderToTexture(Camera* cameraToRender) {
    if (cameraToRender == nullptr) {
        return m_RenderTexture;
    }
    if (!m_RenderTexture) {
        m_RenderTexture = Assets::Load<RenderTexture>(RENDER_TEXTURE_PATH);
    }
    cameraToRender->SetAspect(cameraToRender->Aspect());
    cameraToRender->SetTarget(m_RenderTexture);
    cameraToRender->Render();
    // Detach the texture again, or the camera's later frames would be drawn over the captured
    // picture.
    cameraToRender->SetTarget(nullptr);
    Assets::UnloadUnused();
    return m_RenderTexture;
}

void CustomLoadingScreen::SetActive(bool isActive) {
    // Only hiding clears the material's texture; showing leaves it alone, and m_RenderTexture
    // still holds the picture for the next capture.
    if (Material* material = m_LoadingScreenRenderer->OwnMaterial(); material != nullptr && !isActive) {
        material->SetMainTexture(nullptr);
    }
    m_LoadingScreenRenderer->Owner().SetActive(isActive);
}
