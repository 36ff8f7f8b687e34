#pragma once

#include "engine/render/camera.h"
#include "flow/loading/loading_screen.h"

namespace Orvik::FlowManagerModule::LoadingScreens {

/// Freezes the last frame instead of drawing anything: by switching the cameras off, or by repeating a capture.
class ScreenBufferLoadingScreen : public LoadingScreen {
public:
    enum class eMode { CAMERA, RENDER_TEXTURE };

    static constexpr float MAX_DEPTH = 100.0f;

    void Show(const Callback<>& show = {}, const TablePtr& flowParameters = nullptr) override;
    void Hide(const Callback<>& hide = {}) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

private:
    class FrozenFrame;

    eMode m_Mode = eMode::CAMERA;
    Vector2Int m_TextureSize{1024, 1024};
    Ref<Camera> m_Camera;
    Ref<FrozenFrame> m_FrozenFrame;
    std::vector<Ref<Camera>> m_StoppedCameras;
};

} // namespace Orvik::FlowManagerModule::LoadingScreens
