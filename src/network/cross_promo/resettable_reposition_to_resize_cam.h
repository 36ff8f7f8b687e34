#pragma once

#include "flow/presentation/cameras/reposition_to_resize_cam.h"

namespace Orvik::CrossPromo {

/// Keeps a piece of the tray in place when the tray is rescaled; it moves only when refreshed.
class ResettableRepositionToResizeCam : public RepositionToResizeCam {
public:
    void Describe(Fields& fields) override;

    using RepositionToResizeCam::Refresh;
    void Refresh(bool forceReposition) override;

    [[nodiscard]] Vector3 StartPosition() const;
    void SetStartPosition(Vector3 position);
    [[nodiscard]] Vector2 Scaler() const { return m_Scaler; }
    void SetScaler(Vector2 scaler) { m_Scaler = scaler; }

private:
    Vector2 m_Scaler{1.0f, 1.0f};
};

} // namespace Orvik::CrossPromo
