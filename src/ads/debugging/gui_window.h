#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Orvik::Advertisements::Debugging {

/// A movable window over the game for developers. While the pointer is over it, it takes the touches.
class GUIWindow : public Component {
public:
    static constexpr float FONT_SCALE = 40.0f;

    static const Rect& WindowRect();
    bool AreConsoleTouchesEnabled() const { return m_ConsoleTouchesEnabled; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void DrawWindow() {}
    virtual bool IsWindowShown() const { return true; }

    void DisableTouches();
    void EnableTouches();

private:
    void OnGUI();

    bool m_ConsoleTouchesEnabled = false;
};

} // namespace Orvik::Advertisements::Debugging
