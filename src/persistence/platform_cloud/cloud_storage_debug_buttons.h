#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

/// A tester's button that resets the player's account in the platform's cloud storage.
class OVCloudStorageDebugButtons : public Component {
public:
    static constexpr float BUTTON_WIDTH = 200.0f;
    static constexpr float BUTTON_HEIGHT = 50.0f;

    /// A dialog with an "OK" button; confirming or cancelling it closes it.
    static void ShowMessageBox(const std::string& message, const std::string& title, bool isLocalized);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawButton();

    /// From the top left of the screen.
    Rect m_ButtonRect{0.0f, 0.0f, BUTTON_WIDTH, BUTTON_HEIGHT};
    bool m_ShowOnProdBuild = false;
};

/// What older scenes hold in its place; it does nothing.
class CloudStorageDebugButtons : public Component {};
