#include "engine/render/screen.h"

#include "engine/render/camera.h"
#include "engine/render/debug/debug_gui.h"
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
    Color barColor = Color::BLACK;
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

/// The first camera whose picture on the screen is not hidden by a later one's.
size_t FirstSeen(const std::vector<Camera*>& cameras) {
    for (size_t i = cameras.size(); i-- > 0;) {
        if (cameras[i]->IsActiveAndEnabled() && cameras[i]->HidesScreen()) {
            return i;
        }
    }
    return 0;
}

void DrawCameras(bool drawsScreen) {
    State().statistics = {};
    const std::vector<Camera*> cameras = Camera::All();
    if (drawsScreen) {
        ClearBars(cameras);
    }
    const size_t firstSeen = drawsScreen ? FirstSeen(cameras) : 0;
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        if (!camera->IsActiveAndEnabled() || (i < firstSeen && camera->OnlyPaints())) {
            continue;
        }
        if (drawsScreen || camera->Target()) {
            camera->Render();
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
    DrawCameras(State().isDrawing);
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

Image Screen::Capture() {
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
