#pragma once

#include "trays/step_tray/tray_controller.h"

class ColorWheel;

/// A tray that holds a colour wheel instead of a list. It reports the chosen colour as the tray "ColorSelection".
class WheelTrayController : public TrayController {
public:
    static constexpr const char* COLOR_SELECTION_TRAY = "ColorSelection";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;
    void OnColorChanged(const Color& color) override {}

    [[nodiscard]] ColorWheel* GetColorWheel() const { return m_ColorWheel; }

protected:
    void OnCreate() override;
    void OnScrollSelectItem(ScrollDataItem* selected) override;
    void OnTrayOpened() override;
    void RepositionScrollerItems() override {}

    Ref<ColorWheel> m_ColorWheel;
};
