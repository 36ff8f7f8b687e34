#pragma once

#include "ads/debugging/gui_window.h"
#include "engine/base/ref.h"

#include <string>
#include <vector>

namespace Orvik::Advertisements::Debugging {

/// An on-screen log of ad events for developers, coloured by level, with filter toggles. It accepts lines only while
/// its drawing is switched on, which nothing in the game does.
class AdvertisementConsole : public GUIWindow {
public:
    enum class eLevel { SUCCESS = 0, INFO = 1, WARNING = 2, ERROR = 3 };

    struct AdvertisementEvent {
        std::string log;
        eLevel level = eLevel::INFO;
        Ref<SceneObject> logObject;
    };

    static constexpr size_t MAX_SHOWN_EVENTS = 200;

    static void LogMessage(eLevel level, const std::string& log);
    /// The timed ads report here; it shows nothing.
    static void LogServiceResponse(eLevel level, const std::string& message) {}
    static void ToggleGUIConsole(bool show);
    static bool ShowGUIConsole();
    static void SetDrawConsole(bool isDrawing);
    static void SetToggleButtonVisibility(bool visible) {}
    static void Load() {}
    static void RefreshConsole();
    static void ScrollToBottom();
    static void ClearConsole();
    static const std::vector<AdvertisementEvent>& ConsoleContents();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void DrawWindow() override;
    bool IsWindowShown() const override;

private:
    void OnToggleChanged(SceneObject& toggle, bool isOn);
    void ShowLines();
    static Color LevelColor(eLevel level);

    Ref<SceneObject> m_GridTemplate;
    Ref<SceneObject> m_GridParent;
    Ref<SceneObject> m_ConsoleScrollRect;
    Ref<SceneObject> m_ClearButton;
    std::vector<Ref<SceneObject>> m_Toggles;
    Ref<SceneObject> m_ToggleButton;
};

/// Marks the button that shows and hides the console.
class ToggleAdvertisementConsoleButton : public Component {};

} // namespace Orvik::Advertisements::Debugging
