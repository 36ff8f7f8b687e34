#pragma once

#include "engine/scene/component.h"

class Camera;
class Painter;
class Texture;

/// Takes one square picture of the decorated dessert from its camera, for the later steps of the same activity.
class CameraCapturer : public Component {
public:
    static constexpr int PICTURE_SIZE = 512;

    void Describe(Fields& fields) override;

    /// At the end of the camera's next picture.
    void TakePicture() { m_CanTakePicture = true; }
    [[nodiscard]] bool IsPictureAsked() const { return m_CanTakePicture; }
    [[nodiscard]] const std::shared_ptr<Texture>& Picture() const { return m_RenderTargetTexture; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRendered(Painter* painter);

    bool m_IsCake = true;
    bool m_CanTakePicture = false;
    std::shared_ptr<Texture> m_RenderTargetTexture;
};
