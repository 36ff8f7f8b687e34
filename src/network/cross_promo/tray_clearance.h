#pragma once

#include "engine/scene/component.h"

class RepositionToResizeCam;

/// Makes room for the drawer of the maker's other apps while its tray hangs open from the top of the screen: the
/// object moves by `m_Offset` and takes `m_Scale` of its size, and goes back when the tray is put away. What lies in
/// the tray's band, such as the grown-ups' button and the title, so stays in sight and within reach.
class TrayClearance : public Component {
public:
    static constexpr float DEFAULT_DURATION = 0.3f;

    void Describe(Fields& fields) override;

    /// How far the object has made room, from 0 (in its own place) to 1.
    [[nodiscard]] float Amount() const { return m_Amount; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] static bool IsTrayOpenAtTop();
    void Apply();
    void ForgetAppliedOffset() {
        m_AppliedOffset = {};
        m_IsOffsetLost = true;
    }

    Vector3 m_Offset{0.0f, 0.0f, 0.0f};
    float m_Scale = 1.0f;
    float m_Duration = DEFAULT_DURATION;

    float m_Amount = 0.0f;
    Vector3 m_AppliedOffset{0.0f, 0.0f, 0.0f};
    Vector3 m_OwnScale{1.0f, 1.0f, 1.0f};
    bool m_IsOffsetLost = false;
    Ref<RepositionToResizeCam> m_Repositioner;
};
