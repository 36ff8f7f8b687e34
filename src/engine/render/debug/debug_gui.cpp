/*
 * Runs Dear ImGui as an overlay in two steps: a pass opens a full-screen backdrop window, lets the
 * listeners add controls and closes the frame, and painting then turns the finished draw lists
 * into triangles for the engine's painter. The pointer and the window count live apart from the
 * toolkit, which holds the context and the font, so that storing input or asking for the hot
 * control builds neither. ImGui counts y down from the top and the painter up from the bottom, so
 * y is flipped on the way in and on the way out.
 */
#include "engine/render/debug/debug_gui.h"

#include "engine/base/per_app.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <bit>

namespace {

constexpr float FONT_PIXELS = 16.0f;
// ImGui needs a time step above zero, so a frame that took no time is given this many seconds.
constexpr float SHORTEST_FRAME = 0.001f;
constexpr ImGuiWindowFlags BACKDROP_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                            ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus;

struct GuiState {
    Event<> pass;
    // Off the screen until the first position arrives, so nothing is hovered.
    Vector2 pointer{-1.0f};
    bool isPointerDown = false;
    bool hasPicture = false;
    int openWindows = 0;
    unsigned permanentControlCount = 0;
};

/// Made at the first pass that has a listener.
struct GuiToolkit {
    GuiToolkit() {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither loads nor saves window positions.
        io.IniFilename = nullptr;
        ImFontConfig config;
        config.SizePixels = FONT_PIXELS;
        io.Fonts->AddFontDefault(&config);

        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Image glyphs(width, height);
        std::memcpy(glyphs.Pixels().data(), pixels, glyphs.Pixels().size_bytes());
        font.SetPixels(std::move(glyphs));
    }

    // Made before the constructor's body runs, which needs a current context for its font.
    std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context{ImGui::CreateContext(),
                                                                            &ImGui::DestroyContext};
    Texture font;
};

GuiState& State() {
    return PerApp<GuiState>::Get();
}

void BeginPass() {
    PerApp<GuiToolkit>::Get();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), SHORTEST_FRAME);
    // On a screen 600 high, a pointer at 100 from the bottom becomes 500 from the top.
    io.MousePos = {State().pointer.x, Screen::Size().y - State().pointer.y};
    io.MouseDown[0] = State().isPointerDown;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr, BACKDROP_FLAGS);
}

void EndPass() {
    // A handler that threw has left its window open.
    while (State().openWindows > 0) {
        // Each call lowers the count, which ends the loop; the backdrop is not counted and is
        // closed last, below.
        DebugGui::EndWindow();
    }
    ImGui::End();
    ImGui::Render();
}

void PaintList(Painter& painter, const ImDrawList& list) {
    const float top = Screen::Size().y;
    std::vector<PaintVertex> vertices;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        vertices.push_back(
            {{vertex.pos.x, top - vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, std::bit_cast<Color32>(vertex.col)});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        const ImDrawIdx* first = list.IdxBuffer.Data + command.IdxOffset;
        // The flip swaps top and bottom: at height 600, a clip from 100 down to 300 becomes 300 up
        // to 500, so the lower corner comes from `w`.
        painter.SetClip(Rect::FromCorners({clip.x, top - clip.w}, {clip.z, top - clip.y}));
        painter.DrawTriangles(vertices, std::vector<int>(first, first + command.ElemCount));
    }
}

} // namespace

Event<>& DebugGui::Pass() {
    return State().pass;
}

void DebugGui::Label(const std::string& text) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // The backdrop has no background of its own, so the text gets a filled box to stay readable.
    // The box goes in first because a draw list paints in order.
    ImGui::GetWindowDrawList()->AddRectFilled(corner, {corner.x + size.x, corner.y + size.y},
                                              ImGui::GetColorU32(ImGuiCol_WindowBg));
    ImGui::TextUnformatted(text.c_str());
}

bool DebugGui::Button(const std::string& label) {
    return ImGui::Button(label.c_str());
}

void DebugGui::Toggle(const std::string& label, bool& isOn) {
    ImGui::Checkbox(label.c_str(), &isOn);
}

void DebugGui::Label(const Rect& area, const std::string& text) {
    // The cursor position counts from the current window's corner, which for the backdrop is the
    // screen's.
    ImGui::SetCursorPos({area.x, area.y});
    Label(text);
}

bool DebugGui::Button(const Rect& area, const std::string& label) {
    ImGui::SetCursorPos({area.x, area.y});
    return ImGui::Button(label.c_str(), {area.width, area.height});
}

void DebugGui::Caption(const Rect& area, const std::string& text, const Color& color, float fontPixels) {
    // The scale must be set before the text is measured, or the centring would use the wrong size;
    // it is put back to 1 for the controls that follow. With 32 pixels the scale is 2, and text 60
    // wide in an area from 100 to 300 starts at 170.
    ImGui::SetWindowFontScale(fontPixels / FONT_PIXELS);
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    Label({area.Center().x - size.x * 0.5f, area.y + area.height - size.y, size.x, size.y}, text);
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1.0f);
}

void DebugGui::BeginWindow(const std::string& title, Rect& area) {
    // The position counts only when the window appears; afterwards ImGui keeps the dragged one,
    // which is read back into `area` below. The size is imposed in each pass.
    ImGui::SetNextWindowPos({area.x, area.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({area.width, area.height});
    // ImGui takes the title as the window's identity and refuses an empty one. Windows of the same
    // title in one pass, untitled ones included, are therefore one window.
    ImGui::Begin(title.empty() ? "##untitled" : title.c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ++State().openWindows;
    area.x = ImGui::GetWindowPos().x;
    area.y = ImGui::GetWindowPos().y;
}

void DebugGui::EndWindow() {
    // A call without an open window is ignored, since it would close the backdrop.
    if (State().openWindows > 0) {
        --State().openWindows;
        ImGui::End();
    }
}

unsigned DebugGui::HotControl() {
    return PerApp<GuiToolkit>::Find() ? ImGui::GetActiveID() : 0;
}

void DebugGui::SetHotControl(unsigned id) {
    PerApp<GuiToolkit>::Get();
    if (id == 0) {
        ImGui::ClearActiveID();
    } else {
        ImGui::SetActiveID(id, ImGui::GetCurrentWindowRead());
    }
}

unsigned DebugGui::KeyboardControl() {
    return PerApp<GuiToolkit>::Find() ? ImGui::GetFocusID() : 0;
}

void DebugGui::SetKeyboardControl(unsigned id) {
    PerApp<GuiToolkit>::Get();
    if (id == 0) {
        ImGui::FocusWindow(nullptr);
    } else if (ImGuiWindow* window = ImGui::GetCurrentWindowRead()) {
        ImGui::SetFocusID(id, window);
    }
}

unsigned DebugGui::NewPermanentControlId() {
    constexpr std::string_view SEED = "Permanent control";
    // The count only grows, so each call hashes a new value.
    const unsigned count = ++State().permanentControlCount;
    return ImHashData(&count, sizeof(count), ImHashStr(SEED.data(), SEED.size()));
}

void DebugGui::SetPointer(Vector2 position, bool isDown) {
    // Only the latest state is kept until the next pass: a press and release between two passes go
    // unnoticed.
    State().pointer = position;
    State().isPointerDown = isDown;
}

void DebugGui::RunPass() {
    // Settled before the handlers run, and cleared once nobody listens, so that painting doesn't
    // repeat an old picture.
    State().hasPicture = Pass().HasHandlers();
    if (State().hasPicture) {
        BeginPass();
        Pass().RaiseGuarded();
        EndPass();
    }
}

void DebugGui::Paint() {
    if (!State().hasPicture) {
        return;
    }
    Painter painter(*Screen::Surface());
    painter.Use(*Material::Default(), &PerApp<GuiToolkit>::Get().font);
    // The draw data stays valid from the end of a pass until the next one begins, so it can be
    // painted later in the frame.
    const ImDrawData& picture = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(picture.CmdLists, picture.CmdListsCount)) {
        PaintList(painter, *list);
    }
}
