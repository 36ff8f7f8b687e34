/*
 * Turns a camera's fields and transform into what it draws, and converts positions between world,
 * viewport and screen. Enabled cameras stand in a list kept per app, from which `All`, `Main` and
 * `AnySees` work. `Render` draws the scene, then raises its hook, then runs the image effects, all
 * on one target. `SeenRenderers` decides what is drawn, and `HiddenPixels` uses the same list to
 * tell which pixels are covered, so the two must keep agreeing.
 */
#include "engine/render/camera.h"
#include "engine/render/counted_draw.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_snap.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

/// The layer of what stands in the world, as opposed to the interface over it.
constexpr std::string_view WORLD_LAYER = "Default";
/// Within this share of its zoom's aim, a view is there.
constexpr float ZOOM_AIM_REACHED_SHARE = 1.0f / 4000.0f;

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

} // namespace

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (Camera* camera : PerApp<EnabledCameras>::Get().list) {
        // Inserting after those of equal order keeps ties in the order they were enabled: orders
        // 0, 1, 0 come out as first, third, second.
        cameras.insert(std::ranges::upper_bound(cameras, camera->Order(), {}, &Camera::Order), camera);
    }
    return cameras;
}

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->Owner().Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("order", m_Order);
    fields.Add("layers", m_CullingMask);
    fields.Add("clear", m_ClearMode);
    fields.Add("background", m_Background);
    fields.Add("target", m_Target);
    fields.Add("size", m_OrthographicSize);
    fields.Add("detailScale", m_DetailScale);
    fields.Add("aspect", m_Aspect);
    fields.Add("viewport", m_Viewport);
    fields.Add("near", m_NearDistance);
    fields.Add("far", m_FarDistance);
}

void Camera::SetOrthographicSize(float size) {
    m_OrthographicSize = size;
    // The margin is a share of the aim, as an eased zoom may stop just short of it: for an aim of
    // 200, anything within 0.05 has arrived.
    if (m_ZoomAim && std::abs(size - *m_ZoomAim) <= *m_ZoomAim * ZOOM_AIM_REACHED_SHARE) {
        m_ZoomAim.reset();
    }
}

void Camera::SetZoomAim(std::optional<float> orthographicSize) {
    // Zero or less clears the aim, so `DetailAimScale` can divide by it.
    m_ZoomAim = orthographicSize && *orthographicSize > 0.0f ? orthographicSize : std::nullopt;
}

float Camera::DetailAimScale() const {
    // Going from 384 to an aim of 192 gives 2; going out to 768 gives 1, as the wider view needs
    // no finer detail.
    return m_ZoomAim && *m_ZoomAim < m_OrthographicSize ? m_OrthographicSize / *m_ZoomAim : 1.0f;
}

void Camera::CheckFields() const {
    Component::CheckFields();
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(m_DetailScale > 0.0f && m_DetailScale <= 1.0f)) {
        throw std::invalid_argument(fmt::format("detailScale must lie above 0 and at most 1, not {}", m_DetailScale));
    }
    const std::optional<int> world = Layers::Find(WORLD_LAYER);
    // Only a camera that draws the world layer on the screen tells what detail is needed. The size
    // is checked here because a view of no height has none to tell.
    if (m_Target || m_OrthographicSize <= 0.0f || !world || !m_CullingMask.Has(*world) || !IsEnabled()) {
        return;
    }
    // One that does not draw as the scene opens, such as a photo's, tells nothing of how its pictures are shown.
    for (const SceneObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        // Walks up through the parents, since one inactive ancestor is enough to keep the camera
        // from drawing.
        if (!object->IsActiveSelf()) {
            return;
        }
    }
    // A coarser detail is that of a wider view.
    Texture::ExpectView(m_OrthographicSize / m_DetailScale);
}

void Camera::OnEnable() {
    // A scene that opens draws with its own cameras from now on.
    Texture::ForgetExpectedView();
    PerApp<EnabledCameras>::Get().list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(PerApp<EnabledCameras>::Get().list, Ref(this));
}

float Camera::Aspect() const {
    if (m_Aspect) {
        return *m_Aspect;
    }
    const Rect pixels = PixelRect();
    // A target without height gives 1 instead of a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::PixelRect() const {
    const Vector2 size = m_Target ? m_Target->Size() : Screen::Size();
    // A viewport from 0.5 to 1 across a target 1280 wide gives the pixels 640 to 1280.
    return Rect::FromCorners(m_Viewport.Min() * size, m_Viewport.Max() * size);
}

Rect Camera::VisibleArea() const {
    const Vector2 half = HalfView();
    // Each half axis of the view adds what it reaches along x and y, whatever its sign. A view
    // with halves 200 and 100, turned by 90 degrees, reaches 100 across and 200 up.
    const Vector2 reach =
        glm::abs(Vector2(GetTransform().Right() * half.x)) + glm::abs(Vector2(GetTransform().Up() * half.y));
    const Vector2 center = GetTransform().Position();
    return Rect::FromCorners(center - reach, center + reach);
}

bool Camera::Sees(const Renderer& renderer) const {
    if (!renderer.IsActiveAndEnabled() || !renderer.SharedMaterial() || !m_CullingMask.Has(renderer.Owner().Layer())) {
        return false;
    }
    const Bounds bounds = renderer.WorldBounds();
    const float z = GetTransform().Position().z;
    // Depth is judged by the centre of the bounds alone, both distances included, while across the
    // view any overlap of the bounds will do.
    return bounds.center.z >= z + m_NearDistance && bounds.center.z <= z + m_FarDistance &&
           VisibleArea().Overlaps(Rect::FromCorners(bounds.Min(), bounds.Max()));
}

bool Camera::AnySees(const SceneObject& root) {
    // Takes the list itself rather than `All`, which would build a sorted copy; the order does not
    // matter here.
    const std::vector<Ref<Camera>>& cameras = PerApp<EnabledCameras>::Get().list;
    if (cameras.empty()) {
        return false;
    }
    return root.AnyComponentInChildren([&cameras](Component* component) {
        const auto* renderer = dynamic_cast<const Renderer*>(component);
        return renderer != nullptr &&
               std::ranges::any_of(cameras, [renderer](const Camera* camera) { return camera->Sees(*renderer); });
    });
}

Vector3 Camera::ViewportToWorld(Vector3 position) const {
    // Maps 0..1 to -1..1 and then to world units: with a half width of 100, a viewport x of 0.75
    // lies 50 to the right of the centre. `WorldToViewport` undoes these steps in reverse, so
    // change both together.
    const Vector2 fromCenter = (Vector2(position) * 2.0f - 1.0f) * HalfView();
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(fromCenter, position.z);
}

Vector3 Camera::WorldToViewport(Vector3 position) const {
    const Vector3 seen = glm::inverse(GetTransform().Rotation()) * (position - GetTransform().Position());
    return {(Vector2(seen) / HalfView() + 1.0f) * 0.5f, seen.z};
}

Vector3 Camera::ScreenToViewport(Vector3 position) const {
    const Rect pixels = PixelRect();
    // Divides by the size of the pixel rectangle, which must therefore not be empty.
    return {(Vector2(position) - pixels.Min()) / pixels.Size(), position.z};
}

Vector3 Camera::ViewportToScreen(Vector3 position) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(position) * pixels.Size(), position.z};
}

Ray Camera::ScreenRay(Vector2 position) const {
    // The view is orthographic, so every ray runs the same way and only the start depends on the
    // position.
    return {ScreenToWorld(Vector3(position, m_NearDistance)), GetTransform().Forward()};
}

Matrix4 Camera::WorldToClip() const {
    // Applied from right to left: move the camera to the origin, undo its rotation, then scale the
    // half view to 1. Depth stays in world units.
    Matrix4 toClip = glm::scale(Matrix4(1.0f), Vector3(1.0f / HalfView(), 1.0f)) *
                     glm::mat4_cast(glm::inverse(GetTransform().Rotation())) *
                     glm::translate(Matrix4(1.0f), -GetTransform().Position());
    const Rect pixels = PixelRect();
    const PixelSnap* snap = Owner().GetComponent<PixelSnap>();
    // These two entries mix x and y. When either is not zero the view is turned, and a shift along
    // the screen's axes could not line the world up with whole pixels.
    if (snap == nullptr || !snap->IsActiveAndEnabled() || toClip[0][1] != 0.0f || toClip[1][0] != 0.0f ||
        pixels.width <= 0.0f || pixels.height <= 0.0f) {
        return toClip;
    }
    for (const int axis : {0, 1}) {
        const double half = pixels.Size()[axis] * 0.5;
        // The pixel at which the world's origin lands. Rounding that, rather than the camera's
        // position, moves the whole picture by less than a pixel: at 100.3 with a half width of
        // 360, the shift is -0.3 / 360 in clip units.
        const double origin = pixels.Min()[axis] + (toClip[3][axis] + 1.0) * half;
        toClip[3][axis] += static_cast<float>((std::round(origin) - origin) / half);
    }
    return toClip;
}

void Camera::Render(const std::optional<Rect>& shownPixels) {
    // A hook may give the camera another target.
    const std::shared_ptr<RenderTexture> target = m_Target ? m_Target : Screen::Surface();
    // The local pointer keeps this target alive and in use to the end, even if the hook sets
    // another one.
    DrawScene(*target, shownPixels);
    if (Rendered.HasHandlers()) {
        // This painter lives only for the hook and is gone before the image effects read the
        // target.
        Painter painter(*target);
        Rendered.RaiseGuarded(&painter);
    }
    ApplyImageEffects(*target);
}

bool Camera::WarmUp(Renderer& renderer, bool withFades) const {
    const std::shared_ptr<RenderTexture> target = m_Target ? m_Target : Screen::Surface();
    // Uses the same target, pixels, matrix and detail scale as `DrawScene`, so that what is
    // readied matches what will be drawn.
    Painter painter(*target, PixelRect(), WorldToClip(),
                    withFades ? Painter::eMode::WARM_UP_FADES : Painter::eMode::WARM_UP);
    painter.SetDetailScale(m_DetailScale);
    renderer.Draw(painter);
    painter.Flush();
    // Asked after the flush. When it is false, the renderer has to be warmed up again later.
    return !painter.MetPicturesOnTheirWay();
}

void Camera::DrawScene(RenderTexture& target, const std::optional<Rect>& shownPixels) const {
    Painter painter(target, PixelRect(), WorldToClip());
    painter.SetDetailScale(m_DetailScale);
    painter.SetCamera(*this);
    if (shownPixels) {
        // Set before the clear, so that the clear keeps within these pixels too.
        painter.LimitTo(*shownPixels);
    }
    if (m_ClearMode == eClearMode::Color) {
        // On the screen the background is made opaque, which `HiddenPixels` relies on when it
        // reports the whole view as hidden. A texture keeps its alpha and can stay see-through.
        painter.Clear(m_Target ? m_Background : m_Background.WithAlpha(1.0f));
    }
    const Rect area = VisibleArea();
    for (Renderer* renderer : SeenRenderers()) {
        if (Screen::IsCountingByObject()) {
            DrawCounted(painter, *renderer);
        } else {
            renderer->Draw(painter);
        }
    }
    if (!m_Target) {
        // The last argument is the world units per pixel: an area 768 high on 384 pixels gives 2.
        DebugLines::Draw(painter, *this, m_CullingMask, area.height / PixelRect().height);
    }
}

// The leading `::` picks the free function; without it this would call itself without end.
void Camera::DrawCounted(Painter& painter, Renderer& renderer) {
    ::DrawCounted(painter, renderer);
}

std::vector<Renderer*> Camera::SeenRenderers() const {
    const float z = GetTransform().Position().z;
    std::vector<Renderer*> renderers =
        Renderer::InDrawOrder(m_CullingMask, VisibleArea(), z + m_NearDistance, z + m_FarDistance);
    // A picture taken for the game shows all that there is.
    if (!m_Target) {
        // Has to come before the search for a cover: a renderer that is left out must not remove
        // those beneath it, or a hole would show.
        std::erase_if(renderers, [](Renderer* renderer) { return renderer->WaitsForWarmUp(); });
    }
    const Rect area = VisibleArea();
    // Searches from the top down, so the cover found is the last one drawn that hides the view,
    // and the most is left out beneath it.
    const auto cover = std::ranges::find_if(renderers.rbegin(), renderers.rend(),
                                            [&area](const Renderer* renderer) { return renderer->HidesAll(area); });
    if (cover != renderers.rend()) {
        // `base()` points one past the cover, so stepping back gives the cover itself, which
        // stays. Of A, B, C, D with C covering, A and B go.
        renderers.erase(renderers.begin(), std::prev(cover.base()));
    }
    return renderers;
}

bool Camera::HidesScreen() const {
    const std::optional<Rect> hidden = HiddenPixels();
    // The hidden rectangle must reach past both corners of the screen, so a camera with a smaller
    // viewport does not pass even when it clears.
    return hidden && hidden->x <= 0.0f && hidden->y <= 0.0f && hidden->Max().x >= Screen::Size().x &&
           hidden->Max().y >= Screen::Size().y;
}

std::optional<Rect> Camera::HiddenPixels() const {
    if (m_Target) {
        return std::nullopt;
    }
    const Rect view = PixelRect();
    if (m_ClearMode == eClearMode::Color) {
        return view;
    }
    std::optional<Rect> largest;
    for (const Renderer* renderer : SeenRenderers()) {
        const std::optional<Rect> opaque = renderer->OpaqueArea();
        if (!opaque) {
            continue;
        }
        const Vector2 first = WorldToScreen(Vector3(opaque->Min(), 0.0f));
        const Vector2 last = WorldToScreen(Vector3(opaque->Max(), 0.0f));
        // The third corner, bottom right. In an upright view it shares its height with the first
        // and its x with the last, give or take half a pixel.
        const Vector2 across = WorldToScreen(Vector3(opaque->Max().x, opaque->y, 0.0f));
        // Seen turned, its corners no longer bound it along the screen's axes.
        if (std::abs(across.y - first.y) > 0.5f || std::abs(across.x - last.x) > 0.5f) {
            continue;
        }
        // Whole pixels only, so that no edge pixel that it covers in part is left out.
        const Vector2 min = glm::ceil(glm::max(glm::min(first, last), view.Min()));
        const Vector2 max = glm::floor(glm::min(glm::max(first, last), view.Max()));
        // An area out of view would end before it starts; this makes it empty instead of negative.
        // Otherwise, 10.2 to 99.7 becomes 11 to 99.
        const Rect seen = Rect::FromCorners(min, glm::max(max, min));
        // Keeps the largest single cover. Two that lie side by side are not joined, so less may be
        // reported than is really hidden.
        if (!largest || seen.width * seen.height > largest->width * largest->height) {
            largest = seen;
        }
    }
    return largest;
}

bool Camera::OnlyPaints() const {
    // Effects that are switched off do not count, just as `ApplyImageEffects` passes over them.
    return !m_Target && !Rendered.HasHandlers() &&
           std::ranges::none_of(Owner().GetComponents<ImageEffect>(),
                                [](const ImageEffect* effect) { return effect->IsActiveAndEnabled(); });
}

void Camera::ApplyImageEffects(RenderTexture& target) {
    for (ImageEffect* effect : Owner().GetComponents<ImageEffect>()) {
        if (!effect->IsActiveAndEnabled()) {
            continue;
        }
        // Kept from frame to frame, and made anew only when the target's size differs.
        if (!m_EffectSource || m_EffectSource->Size() != target.Size()) {
            m_EffectSource = std::make_shared<RenderTexture>(target.Width(), target.Height());
        }
        // Copied anew for each effect, so that each reads what the one before it left while
        // writing into the target.
        Painter::Copy(target, *m_EffectSource);
        Guarded(Owner().Path(), [&] { effect->ProcessImage(*m_EffectSource, target); });
    }
}
