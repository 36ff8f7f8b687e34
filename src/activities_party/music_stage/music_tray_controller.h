#pragma once

#include "trays/step_tray/request_tray_controller.h"

/// The music stage's tray. Its lists are named after instruments and a wish names a track, so it pulses a wished track
/// while the list shown is that of the track's instrument.
class MusicTrayController : public RequestTrayController {
protected:
    [[nodiscard]] bool OffersRequest(const StepScrollData& list, const RequestItem& item) const override;
};
