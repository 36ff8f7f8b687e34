#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

class Camera;
class TextRenderer;
struct Touch;

/// Stands for a phone's own alert. It brings its own camera and takes all input, so it works before any of the game's
/// interface exists, and over it afterwards.
class SystemAlert : public Component {
public:
    struct Request {
        std::string title;
        std::string message;
        /// The first is the cancel button.
        std::vector<std::string> buttons;
        /// Whether the back key, or a tap beside the panel, counts as the cancel button.
        bool isCancellable = false;
        Callback<int> answered;
    };

    /// Alerts show one at a time, in the order asked.
    static void Show(Request request);

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    static constexpr int BESIDE_PANEL = -1;

    static void ShowNext();
    void Present(const Request& request);
    void Follow(const Touch& touch);
    /// A button's number, BESIDE_PANEL, or none on the panel itself.
    std::optional<int> TargetAt(Vector2 screenPosition) const;
    void Answer(int button);

    Ref<Camera> m_Camera;
    Ref<SceneObject> m_Panel;
    Ref<TextRenderer> m_Title;
    Ref<TextRenderer> m_Message;
    Ref<SceneObject> m_ButtonRow;
    Ref<SceneObject> m_ButtonTemplate;

    std::optional<int> m_Pressed;
    bool m_IsCancellable = false;
    bool m_IsAnswered = false;
};
