// Where a film's picture goes: into the target texture, a renderer's material or a plane before a camera, at the
// size it is drawn.

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// How far inside a camera's near or far distance its picture plane lies.
constexpr float PLANE_INSET = 0.01f;

Vector2 FitPicture(eVideoAspectRatio mode, Vector2 source, Vector2 target) {
    const float sourceRatio = source.x / source.y;
    const float targetRatio = target.x / target.y;
    switch (mode) {
    case eVideoAspectRatio::NoScaling:
        return source;
    case eVideoAspectRatio::FitVertically:
        return {target.y * sourceRatio, target.y};
    case eVideoAspectRatio::FitHorizontally:
        return {target.x, target.x / sourceRatio};
    case eVideoAspectRatio::FitInside:
        return sourceRatio > targetRatio ? Vector2(target.x, target.x / sourceRatio)
                                         : Vector2(target.y * sourceRatio, target.y);
    case eVideoAspectRatio::FitOutside:
        return sourceRatio > targetRatio ? Vector2(target.y * sourceRatio, target.y)
                                         : Vector2(target.x, target.x / sourceRatio);
    case eVideoAspectRatio::Stretch:
        return target;
    }
    return target;
}

bool IsCameraPlane(eVideoPlayerRenderMode mode) {
    return mode == eVideoPlayerRenderMode::CameraFarPlane || mode == eVideoPlayerRenderMode::CameraNearPlane;
}

/// The lowest layer that the camera draws.
int FirstLayerOf(LayerMask mask) {
    for (int layer = 0; layer < 32; ++layer) {
        if ((mask & LayerMask::Only(layer)) != LayerMask{0}) {
            return layer;
        }
    }
    return 0;
}

/// The sprite shows the whole of the texture's present picture: a film's pictures change size with the area drawn.
bool CoversWhole(const Sprite& sprite, const Texture& texture) {
    return &texture == sprite.texture.get() && sprite.region.Size() == texture.Size();
}

} // namespace

void VideoPlayer::SetRenderMode(eVideoPlayerRenderMode mode) {
    if (mode == m_RenderMode) {
        return;
    }
    m_RenderMode = mode;
    if (!IsCameraPlane(mode)) {
        RemoveCameraPlane();
    }
    if (m_IsPictureShown) {
        DrawIntoTarget();
        ApplyPicture(GetTexture());
    }
}

void VideoPlayer::SetTargetCamera(Camera* camera) {
    if (camera != m_TargetCamera.Get()) {
        RemoveCameraPlane();
        m_TargetCamera = camera;
    }
}

void VideoPlayer::SetTargetCameraAlpha(float alpha) {
    m_TargetCameraAlpha = std::clamp(alpha, 0.0f, 1.0f);
}

void VideoPlayer::SetTargetMaterialRenderer(Renderer* renderer) {
    m_TargetRenderer = renderer;
    if (m_IsPictureShown) {
        ApplyPicture(GetTexture());
    }
}

void VideoPlayer::SetTargetMaterialProperty(std::string name) {
    m_TargetMaterialProperty = std::move(name);
    if (m_IsPictureShown) {
        ApplyPicture(GetTexture());
    }
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
    m_TargetTexture = std::move(texture);
    if (m_IsPictureShown) {
        DrawIntoTarget();
    }
}

void VideoPlayer::SetAspectRatio(eVideoAspectRatio aspectRatio) {
    m_AspectRatio = aspectRatio;
    ApplyPictureSize();
}

void VideoPlayer::SetDrawnArea(Vector2Int pixels) {
    if (pixels != m_DrawnArea) {
        m_DrawnArea = pixels;
        ApplyPictureSize();
    }
}

VideoPictureShape VideoPlayer::PictureShapeFor(Vector2Int film, Vector2Int area, eVideoAspectRatio fit,
                                               Vector2Int marginStep) {
    if (area.x <= 0 || area.y <= 0 || film.x <= 0 || film.y <= 0) {
        return {film, Vector2Int(0)};
    }
    // A pixel partly covered still shows the picture; rounding's own error is not one.
    constexpr float ROUNDING_SLACK = 1e-3f;
    const Vector2 filmPixels(film);
    const Vector2 drawn = FitPicture(fit, filmPixels, Vector2(area));
    VideoPictureShape shape;
    for (int side = 0; side < 2; ++side) {
        if (marginStep[side] > 0 && drawn[side] > static_cast<float>(area[side]) + ROUNDING_SLACK) {
            // The film's pixels that fall outside the area, half of them on either side.
            const float hidden = filmPixels[side] * (1.0f - static_cast<float>(area[side]) / drawn[side]);
            const int margin = static_cast<int>(std::floor(hidden / 2.0f + ROUNDING_SLACK));
            shape.margin[side] = std::clamp(margin, 0, (film[side] - 1) / 2) / marginStep[side] * marginStep[side];
        }
        const int kept = film[side] - 2 * shape.margin[side];
        const float covered = static_cast<float>(kept) * drawn[side] / filmPixels[side];
        shape.size[side] = std::clamp(static_cast<int>(std::ceil(covered - ROUNDING_SLACK)), 1, kept);
    }
    return shape;
}

Vector2 VideoPlayer::ShownShare() const {
    const Vector2 film(Width(), Height());
    if (film.x <= 0.0f || film.y <= 0.0f) {
        return Vector2(1.0f);
    }
    return (film - 2.0f * Vector2(m_ShownMargin)) / film;
}

void VideoPlayer::ApplyPictureSize() {
    if (m_Decoder) {
        const VideoPictureShape shape = PictureShapeFor({m_Decoder->Width(), m_Decoder->Height()}, m_DrawnArea,
                                                        m_AspectRatio, m_Decoder->MarginStep());
        m_Decoder->SetPictureShape(shape.size, shape.margin);
    }
}

std::shared_ptr<Texture> VideoPlayer::GetTexture() const {
    return m_OwnTexture;
}

void VideoPlayer::ShowPicture() {
    if (!m_OwnTexture) {
        m_OwnTexture = std::make_shared<Texture>();
        m_OwnTexture->SetName(FilmName());
        // Once sent, a picture is held by the driver alone, and the next is sent into its storage.
        m_OwnTexture->SetKeepsPixels(false);
    }
    // The texture keeps the picture: a copy of a large film's picture each frame would be one more held. The one it
    // sent before is where the reader makes the next.
    m_ShownSize = {m_Picture.Width(), m_Picture.Height()};
    m_ShownMargin = m_PictureMargin;
    Image shown = std::exchange(m_Picture, m_OwnTexture->TakeSentPixels());
    if (m_Decoder->IsOpaque()) {
        m_OwnTexture->SetOpaquePixels(std::move(shown));
    } else {
        m_OwnTexture->SetPixels(std::move(shown));
    }
    m_IsPictureShown = true;
    DrawIntoTarget();
    ApplyPicture(m_OwnTexture);
    m_Frame = std::llround(m_PictureTime * m_Decoder->FrameRate());
    if (m_SendsFrameReadyEvents) {
        Post(m_Frame);
    }
}

void VideoPlayer::DrawIntoTarget() {
    if (m_RenderMode != eVideoPlayerRenderMode::RenderTexture || !m_TargetTexture || !m_OwnTexture) {
        return;
    }
    // A render texture keeps its size and takes the picture stretched over it; a plain one takes the picture, which the
    // player's own texture holds only until it is sent.
    if (auto* target = dynamic_cast<RenderTexture*>(m_TargetTexture.get())) {
        Painter::Copy(*m_OwnTexture, *target);
    } else if (const Image& picture = m_OwnTexture->Pixels(); !picture.IsEmpty()) {
        if (m_Decoder && m_Decoder->IsOpaque()) {
            m_TargetTexture->SetOpaquePixels(picture);
        } else {
            m_TargetTexture->SetPixels(picture);
        }
    }
}

void VideoPlayer::ApplyPicture(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        return;
    }
    if (m_RenderMode == eVideoPlayerRenderMode::MaterialOverride && m_TargetRenderer) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(m_TargetRenderer.Get());
            sprite != nullptr && m_TargetMaterialProperty == Material::MAIN_TEXTURE) {
            if (!CoversWhole(sprite->GetSprite(), *texture)) {
                const Vector2 size = sprite->GetSprite() ? sprite->GetSprite().Area().Size() : Vector2(1.0f);
                sprite->SetSprite(Sprite::Of(texture));
                sprite->SetDrawSize(size);
            }
        } else if (Material* material = m_TargetRenderer->OwnMaterial()) {
            material->SetTexture(m_TargetMaterialProperty, texture);
        }
    }
    if (IsCameraPlane(m_RenderMode)) {
        PlaceCameraPlane();
    }
}

void VideoPlayer::PlaceCameraPlane() {
    Camera* camera = m_TargetCamera.Get();
    const std::shared_ptr<Texture> texture = GetTexture();
    if (camera == nullptr || !texture || !m_IsPictureShown) {
        RemoveCameraPlane();
        return;
    }
    if (!m_CameraPlane) {
        SceneObject& plane = SceneObject::Create("VideoPlane", &camera->Owner());
        plane.AddComponent<SpriteRenderer>();
        m_CameraPlane = &plane;
    }
    SceneObject& plane = *m_CameraPlane;
    plane.SetLayer(FirstLayerOf(camera->CullingMask()));
    auto* renderer = plane.GetComponent<SpriteRenderer>();
    if (!CoversWhole(renderer->GetSprite(), *texture)) {
        renderer->SetSprite(Sprite::Of(texture));
    }
    renderer->SetTint(Color::WHITE.WithAlpha(m_TargetCameraAlpha));
    const float distance = m_RenderMode == eVideoPlayerRenderMode::CameraNearPlane
                               ? camera->NearDistance() + PLANE_INSET
                               : camera->FarDistance() - PLANE_INSET;
    const Vector2 view(2.0f * camera->OrthographicSize() * camera->Aspect(), 2.0f * camera->OrthographicSize());
    // The film's own proportions: its pictures may be made smaller on one side than the other.
    const Vector2 picture = m_Decoder ? Vector2(Width(), Height()) : Vector2(m_ShownSize);
    Transform& transform = plane.GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, distance});
    transform.SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    const Vector2 fitted = FitPicture(m_AspectRatio, picture, view);
    renderer->SetDrawSize(fitted * ShownShare());
    transform.SetLocalScale(Vector3(1.0f));
}

void VideoPlayer::RemoveCameraPlane() {
    if (m_CameraPlane) {
        Destroy(m_CameraPlane.Get());
    }
    m_CameraPlane = nullptr;
}

void VideoPlayer::OnLateUpdate() {
    // The camera may have been resized or moved since the picture was placed.
    if (IsCameraPlane(m_RenderMode) && m_IsPictureShown) {
        PlaceCameraPlane();
    }
}
