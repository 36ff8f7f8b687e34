/*
 * Keeps a still picture on the screen during loading, in one of two ways set by the mode. In
 * RENDER_TEXTURE mode an extra camera copies one frame and repeats it until Hide switches that
 * camera off. In CAMERA mode OnShown disables the cameras and OnHidden enables them again. Both go
 * through the base class's show and hide steps, so its callbacks still fire.
 */
#include "flow/loading/screen_buffer_loading_screen.h"

#include "core/timing/delay_call.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/scene/fields.h"

namespace Orvik::FlowManagerModule::LoadingScreens {

// An image effect that stores the first frame it processes after CaptureNext and outputs that
// stored frame from then on. CaptureNext has to come before the camera is enabled, since every
// pass reads the texture it creates.
class ScreenBufferLoadingScreen::FrozenFrame : public ImageEffect {
public:
    void CaptureNext(Vector2Int size) {
        m_RenderTexture = std::make_shared<RenderTexture>(size.x, size.y);
        m_IsRenderingToTexture = true;
    }

    void ProcessImage(RenderTexture& source, RenderTexture& destination) override {
        if (std::exchange(m_IsRenderingToTexture, false)) {
            Painter::Copy(source, *m_RenderTexture);
        }
        Painter::Copy(*m_RenderTexture, destination);
    }

private:
    std::shared_ptr<RenderTexture> m_RenderTexture;
    bool m_IsRenderingToTexture = false;
};

void ScreenBufferLoadingScreen::Describe(Fields& fields) {
    LoadingScreen::Describe(fields);
    fields.Add("m_Mode", m_Mode);
    fields.Add("m_TextureSize", m_TextureSize);
}

void ScreenBufferLoadingScreen::OnCreate() {
    // With both flags off, the base OnHidden leaves the object active and alive, ready to be shown
    // again.
    m_DestroyOnHidden = false;
    m_DeactivateAfterLoading = false;
    if (m_Mode != eMode::RENDER_TEXTURE) {
        return;
    }
    m_Camera = Owner().AddComponent<Camera>();
    m_Camera->SetClearMode(eClearMode::Nothing);
    m_Camera->SetOrder(MAX_DEPTH);
    // An empty mask means the camera draws no objects of its own; its picture comes from the
    // FrozenFrame effect.
    m_Camera->SetCullingMask({});
    m_Camera->SetEnabled(false);
    m_FrozenFrame = Owner().AddComponent<FrozenFrame>();
}

void ScreenBufferLoadingScreen::Show(const Callback<>& show, const TablePtr& flowParameters) {
    // Set here because the base Show runs a frame later, and IsBusy would report false until then.
    m_IsBusy = true;
    if (m_Camera) {
        m_FrozenFrame->CaptureNext(m_TextureSize);
        m_Camera->SetEnabled(true);
    }
    DelayCall::ByOneFrame({this, [this, show, flowParameters] { LoadingScreen::Show(show, flowParameters); }});
}

void ScreenBufferLoadingScreen::Hide(const Callback<>& hide) {
    if (m_Camera) {
        m_Camera->SetEnabled(false);
    }
    LoadingScreen::Hide(hide);
}

void ScreenBufferLoadingScreen::OnShown() {
    LoadingScreen::OnShown();
    if (m_Mode != eMode::CAMERA) {
        return;
    }
    // The screen keeps its picture for as long as nothing draws on it.
    for (Camera* camera : Camera::All()) {
        camera->SetEnabled(false);
        // Remembered so that OnHidden can enable these cameras again.
        m_StoppedCameras.emplace_back(camera);
    }
}

void ScreenBufferLoadingScreen::OnHidden() {
    LoadingScreen::OnHidden();
    for (const Ref<Camera>& camera : std::exchange(m_StoppedCameras, {})) {
        // A camera's reference may have gone empty while the screen was up.
        if (camera) {
            camera->SetEnabled(true);
        }
    }
}

} // namespace Orvik::FlowManagerModule::LoadingScreens
