#pragma once

#include "engine/scene/component.h"

class Camera;
class Renderer;
class RenderTexture;

/// Shows one captured frame, so that a device short of memory can drop the map before the activity has loaded.
class CustomLoadingScreen : public Component {
public:
    static constexpr std::string_view RENDER_TEXTURE_PATH = "Textures/LoadingScreenRenderTexture";

    /// Captures at the end of this frame.
    virtual void SetTexture(Camera* mainCamera, const Callback<>& screenCaptureCallback = {});
    virtual void SetActive(bool isActive);
    virtual std::shared_ptr<RenderTexture> RenderToTexture(Camera* cameraToRender);
    [[nodiscard]] Renderer* LoadingScreenRenderer() const { return m_LoadingScreenRenderer; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Routine Capture(Ref<Camera> camera, Callback<> onCaptured);

    std::shared_ptr<RenderTexture> m_RenderTexture;
    float m_Depth = -75.0f;
    Ref<Renderer> m_LoadingScreenRenderer;
};
