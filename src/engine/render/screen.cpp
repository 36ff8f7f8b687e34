#include "engine/render/screen.h"

#include "engine/render/camera.h"
#include "engine/render/debug/debug_gui.h"
#include "engine/render/gl/deleted_in_driver.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

struct ScreenState {
    Vector2Int size = Application::Current().Options().windowSize;
    bool isDrawing = !Application::Current().Options().isHeadless;
    std::shared_ptr<RenderTexture> surface;
    DrawStatistics statistics;
    Event<> resized;
    Event<> aboutToDraw;
    Color barColor = Color::BLACK;
    bool isCountingByObject = false;
};

ScreenState& State() {
    return PerApp<ScreenState>::Get();
}

/// A camera with a smaller viewport leaves bars, which no camera would ever paint over.
void ClearBars(const std::vector<Camera*>& cameras) {
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->Target(); });
    if (first != cameras.end() && (*first)->Viewport() != Rect{0, 0, 1, 1}) {
        Screen::Surface()->Clear(State().barColor);
    }
}

/// What of `shown` is left once `cover` hides it: less only where the cover crosses it from side to side and reaches
/// one of its edges, so that what is left is one rectangle.
Rect Uncovered(const Rect& shown, const Rect& cover) {
    Vector2 min = shown.Min();
    Vector2 max = shown.Max();
    for (const int axis : {1, 0}) {
        const int across = 1 - axis;
        if (cover.Min()[across] > min[across] || cover.Max()[across] < max[across]) {
            continue;
        }
        if (cover.Min()[axis] <= min[axis]) {
            min[axis] = std::max(min[axis], std::min(cover.Max()[axis], max[axis]));
        } else if (cover.Max()[axis] >= max[axis]) {
            max[axis] = std::min(max[axis], std::max(cover.Min()[axis], min[axis]));
        }
    }
    return Rect::FromCorners(min, max);
}

/// For each camera that only paints the screen, the part of its view that no camera after it hides, as far as they
/// can tell; none for the others, which draw in full. A camera whose hooks or effects look at the pixels drawn before
/// it sees through the covers after it, unless they hide the whole screen.
std::vector<std::optional<Rect>> ShownParts(const std::vector<Camera*>& cameras) {
    std::vector<std::optional<Rect>> shown(cameras.size());
    std::vector<Rect> covers;
    for (size_t i = cameras.size(); i-- > 0;) {
        const Camera& camera = *cameras[i];
        if (!camera.IsActiveAndEnabled() || camera.Target()) {
            continue;
        }
        if (camera.OnlyPaints()) {
            Rect part = camera.PixelRect();
            for (const Rect& cover : covers) {
                part = Uncovered(part, cover);
            }
            shown[i] = part;
        } else {
            // What a cover leaves showing of the screen it may carry to this camera's picture.
            const Rect screen = Rect::FromCorners(Vector2(0.0f), Screen::Size());
            std::erase_if(covers, [&screen](const Rect& cover) { return Uncovered(screen, cover).width > 0.0f; });
        }
        if (const std::optional<Rect> hidden = camera.HiddenPixels()) {
            covers.push_back(*hidden);
        }
    }
    return shown;
}

void DrawCameras(bool drawsScreen) {
    const std::vector<Camera*> cameras = Camera::All();
    if (drawsScreen) {
        ClearBars(cameras);
    }
    std::vector<std::optional<Rect>> shown(cameras.size());
    if (drawsScreen) {
        shown = ShownParts(cameras);
    }
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        const std::optional<Rect>& part = shown[i];
        if (!camera->IsActiveAndEnabled() || (part && (part->width <= 0.0f || part->height <= 0.0f))) {
            continue;
        }
        if (drawsScreen || camera->Target()) {
            camera->Render(part);
        } else {
            camera->Rendered.RaiseGuarded(nullptr);
        }
    }
}

} // namespace

int Screen::Width() {
    return State().size.x;
}

int Screen::Height() {
    return State().size.y;
}

Vector2 Screen::Size() {
    return State().size;
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

void Screen::SetSize(int width, int height) {
    const Vector2Int size = glm::clamp(Vector2Int(width, height), 1, Image::MAX_SIDE);
    if (size != State().size) {
        State().size = size;
        State().surface = nullptr;
        State().resized.RaiseGuarded();
    }
}

Event<>& Screen::Resized() {
    return State().resized;
}

Event<>& Screen::AboutToDraw() {
    return State().aboutToDraw;
}

void Screen::SetBarColor(const Color& color) {
    State().barColor = {color.r, color.g, color.b, 1.0f};
}

void Screen::SetDrawing(bool drawing) {
    State().isDrawing = drawing;
}

bool Screen::IsDrawing() {
    return State().isDrawing;
}

void Screen::DrawFrame() {
    State().aboutToDraw.RaiseGuarded();
    DrawCameras(State().isDrawing);
    // The cameras stop while the next screen is read: what went with the last one must not stay in the driver.
    DeletedInDriver::LetGo();
    DebugGui::RunPass();
    if (State().isDrawing) {
        DebugGui::Paint();
    }
    // A window's swap waits for the picture; without one, the frame ends only once it is drawn all the same, so that
    // what a frame costs is that frame's.
    if (State().isDrawing && !Window::IsOpen()) {
        glFinish();
    }
}

void Screen::StartStatistics() {
    State().statistics = {};
}

Image Screen::Capture() {
    StartStatistics();
    // Everything made is shown, however long readying it takes.
    Renderer::WarmUpAllMade();
    DrawCameras(true);
    DebugGui::Paint();
    Image image = Surface()->ReadPremultiplied();
    image.MakeOpaque();
    return image;
}

std::shared_ptr<RenderTexture> Screen::Surface() {
    if (!State().surface) {
        State().surface = std::make_shared<RenderTexture>(Width(), Height());
    }
    return State().surface;
}

DrawStatistics& Screen::Statistics() {
    return State().statistics;
}

void Screen::SetCountingByObject(bool counting) {
    State().isCountingByObject = counting;
}

bool Screen::IsCountingByObject() {
    return State().isCountingByObject;
}
