#pragma once

#include "engine/scene/component.h"

class Camera;
class Painter;
class Texture;

/// Takes one square picture of the decorated dessert from its camera, for the later steps of the same activity. The
/// camera draws only while a picture is asked for: its target is read once, and a camera drawing a dessert's layers
/// into it every frame would cost as much as the rest of the screen.
class CameraCapturer : public Component {
public:
    static constexpr int PICTURE_SIZE = 512;

    void Describe(Fields& fields) override;

    /// At the end of the camera's next picture.
    void TakePicture();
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
