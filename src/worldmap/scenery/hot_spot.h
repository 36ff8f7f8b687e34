#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Mesh;
class MeshRenderer;
class StopZone;

/// Flashes a tinted copy of a stop zone's polygon, to show where a character can be brought. It never rests visible.
class HotSpot : public Component {
public:
    static constexpr Color HOT_SPOT_COLOR{1, 1, 0, 1};
    static constexpr float FADE_TIME = 0.8f;
    static constexpr float MAX_ALPHA = 0.6f;

    void Describe(Fields& fields) override;

    void FadeIn() { Fade(true); }
    void FadeOut() { Fade(false); }
    void FadeToggle() { Fade(!m_IsVisible); }
    /// Only this shows the polygon; a fade alone does not.
    void StartPulse(int count);
    void StopPulse();

protected:
    void OnCreate() override;

private:
    [[nodiscard]] std::shared_ptr<Mesh> CreateMesh() const;
    void Fade(bool directionIn);
    void FadeComplete();
    void SetAlpha(float alpha);
    void SetMeshEnabled(bool enabled);

    Ref<StopZone> m_StopZone;
    Color m_HotSpotColor = HOT_SPOT_COLOR;
    Ref<MeshRenderer> m_MeshRenderer;
    float m_CurrentAlpha = 0.0f;
    /// Fades still to come; a flash is two.
    int m_PulseCount = 0;
    bool m_IsVisible = false;
    bool m_IsPulsing = false;
    bool m_IsFading = false;
};
