/*
 * Shows queued alerts one after another, built from a template and answered by touch or the back
 * key. Show adds a request to a per-app queue whose front is the alert on screen; ShowNext
 * instantiates the template and Present fills it in. OnUpdate passes the first touch to Follow,
 * which finds its target with TargetAt, and a finished choice ends in Answer. Only Answer removes
 * a request from the queue.
 */
#include "desktop/system_alert.h"

#include <deque>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"

namespace {

constexpr std::string_view TEMPLATE_PATH = "Desktop/SystemAlert";
constexpr int CANCEL_BUTTON = 0;
constexpr Vector2 TITLE_ROOM(530.0f, 50.0f);
constexpr Vector2 MESSAGE_ROOM(560.0f, 215.0f);
constexpr Vector2 LABEL_ROOM(200.0f, 60.0f);
constexpr float BUTTON_SPACING = 280.0f;
constexpr float ROW_WIDTH = 900.0f;
constexpr float PRESSED_SCALE = 0.93f;

struct Queue : std::deque<SystemAlert::Request> {};

void SetFittedText(TextRenderer& renderer, const std::string& text, Vector2 room) {
    renderer.SetText(text);
    // The text is set first because its bounds are measured here. The divisor is never below the
    // room, so short text keeps scale 1, while a title 1060 wide in a room of 530 is scaled by 0.5
    // on both axes.
    const Vector2 shrink = room / glm::max(room, Vector2(renderer.LocalBounds().size));
    renderer.GetTransform().SetLocalScale(Vector3(std::min(shrink.x, shrink.y)));
}

bool Covers(const SceneObject& object, Vector2 point) {
    const Bounds bounds = object.GetComponent<Renderer>()->WorldBounds();
    return Rect::FromCorners(bounds.Min(), bounds.Max()).Contains(point);
}

} // namespace

void SystemAlert::Show(Request request) {
    Queue& queue = PerApp<Queue>::Get();
    queue.push_back(std::move(request));
    if (queue.size() == 1) {
        ShowNext();
    }
}

void SystemAlert::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Camera", m_Camera, Required);
    fields.Add("m_Panel", m_Panel, Required);
    fields.Add("m_Title", m_Title, Required);
    fields.Add("m_Message", m_Message, Required);
    fields.Add("m_ButtonRow", m_ButtonRow, Required);
    fields.Add("m_ButtonTemplate", m_ButtonTemplate, Required);
}

void SystemAlert::OnUpdate() {
    if (!InputCapture::Touches().empty()) {
        Follow(InputCapture::Touches().front());
    }
    if (m_IsCancellable && InputCapture::WasPressed(eKey::Back)) {
        Answer(CANCEL_BUTTON);
    }
}

void SystemAlert::ShowNext() {
    const Request& request = PerApp<Queue>::Get().front();
    const auto* original = Assets::LoadTemplate<SystemAlert>(TEMPLATE_PATH);
    if (original == nullptr) {
        Log::Error("\"{}\" is missing, so this alert cannot be shown: {}", TEMPLATE_PATH, request.message);
        return;
    }
    Instantiate(*original).Present(request);
}

void SystemAlert::Present(const Request& request) {
    Owner().SetName("SystemAlert");
    Owner().KeepAcrossLoads();
    InputCapture::Begin(*this);
    m_IsCancellable = request.isCancellable;
    SetFittedText(*m_Title, request.title, TITLE_ROOM);
    SetFittedText(*m_Message, request.message, MESSAGE_ROOM);

    // Four buttons span 4 * 280 = 1120, so the row shrinks to 900 / 1120, about 0.8, and they sit
    // at x = -420, -140, 140 and 420, centred on the row.
    const float span = BUTTON_SPACING * static_cast<float>(request.buttons.size());
    m_ButtonRow->GetTransform().SetLocalScale(Vector3(std::min(1.0f, ROW_WIDTH / span)));
    float x = (BUTTON_SPACING - span) / 2.0f;
    for (const std::string& label : request.buttons) {
        // A button's number is its sibling index, so the row has to start empty and be filled in
        // the order of the request.
        SceneObject& button = Instantiate(*m_ButtonTemplate, m_ButtonRow);
        button.SetName(fmt::format("Button{}", button.SiblingIndex()));
        button.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        button.SetActive(true);
        SetFittedText(*button.GetComponentInChildren<TextRenderer>(), label, LABEL_ROOM);
        x += BUTTON_SPACING;
    }
}

void SystemAlert::Follow(const Touch& touch) {
    const std::optional<int> target = TargetAt(touch.position);
    // A choice counts only when the touch ends on the target where it began. Sliding off gives the
    // button its full size back, and sliding on again shrinks it.
    if (touch.phase == eTouchPhase::Began) {
        m_Pressed = target;
    }
    const bool isOnPressed = target && target == m_Pressed;
    for (SceneObject* button : m_ButtonRow->Children()) {
        const bool isHeld = isOnPressed && !touch.IsOver() && button->SiblingIndex() == target;
        button->GetTransform().SetLocalScale(Vector3(isHeld ? PRESSED_SCALE : 1.0f));
    }
    if (touch.phase == eTouchPhase::Ended && isOnPressed && (target != BESIDE_PANEL || m_IsCancellable)) {
        Answer(target == BESIDE_PANEL ? CANCEL_BUTTON : *target);
    }
}

std::optional<int> SystemAlert::TargetAt(Vector2 screenPosition) const {
    const Vector2 point = m_Camera->ScreenToWorld(screenPosition);
    for (const SceneObject* button : m_ButtonRow->Children()) {
        if (Covers(*button, point)) {
            return button->SiblingIndex();
        }
    }
    return Covers(*m_Panel, point) ? std::nullopt : std::optional(BESIDE_PANEL);
}

void SystemAlert::Answer(int button) {
    if (std::exchange(m_IsAnswered, true)) {
        return;
    }
    Queue& queue = PerApp<Queue>::Get();
    // Copied out because pop_front destroys the request.
    const Callback<int> answered = queue.front().answered;
    queue.pop_front();
    DestroyNow(&Owner());
    // The next alert opens before the callback runs. If the callback came first and asked for an
    // alert on an empty queue, Show would open it and this check would open it again.
    if (!queue.empty()) {
        ShowNext();
    }
    answered(button);
}
