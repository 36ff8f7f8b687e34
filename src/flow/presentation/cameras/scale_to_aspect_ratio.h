/*
 * Holds the presets, each with a ratio worked out from its screen size on first use, and the
 * screen size of the one last applied.
 */
#pragma once

#include "engine/scene/component.h"

class Camera;

/// Applies, once, the preset of the widest listed screen that is still narrower than the camera.
class ScaleToAspectRatio : public Component {
public:
    enum class eScaleTiming { START, AWAKE, NONE };

    struct ScaleInfo {
        void Describe(Fields& fields);
        // The height must not be zero.
        void CalcRatio() { m_DecimalRatio = ScreenSize.x / ScreenSize.y; }
        // Zero marks a ratio not yet computed, so changing ScreenSize afterwards needs another
        // CalcRatio().
        [[nodiscard]] bool IsInit() const { return m_DecimalRatio > 0.0f; }
        [[nodiscard]] float Ratio() const { return m_DecimalRatio; }

        Vector2 ScreenSize{1, 1};
        Vector3 PositionOffset;
        float ScaleX = 1.0f;
        float ScaleY = 1.0f;
        float m_DecimalRatio = 0.0f;
    };

    void Refresh();
    [[nodiscard]] Vector2 SelectedScreenSize() const { return m_SelectedScreenSize; }
    // Only overwrites the remembered size; the object's scale and position stay.
    void SetSelectedScreenSize(Vector2 size) { m_SelectedScreenSize = size; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// By increasing ratio.
    std::vector<ScaleInfo> m_ScaleInfo;
    Ref<Camera> m_Camera;
    eScaleTiming m_RefreshTiming = eScaleTiming::START;
    Vector2 m_SelectedScreenSize;
};
