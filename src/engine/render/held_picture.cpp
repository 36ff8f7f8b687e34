/*
 * Keeps one deadline for the application, which a further hold sets anew.
 */
#include "engine/render/held_picture.h"

#include "engine/base/per_app.h"
#include "engine/scene/frame.h"

#include <optional>

namespace {

struct HeldUntil {
    std::optional<double> time;
};

} // namespace

void HeldPicture::Hold() {
    PerApp<HeldUntil>::Get().time = Time::RealNow() + MOST_SECONDS;
}

void HeldPicture::Release() {
    PerApp<HeldUntil>::Get().time.reset();
}

bool HeldPicture::IsHeld() {
    std::optional<double>& until = PerApp<HeldUntil>::Get().time;
    // A hold that is not released ends by itself, at the first question on or after its deadline.
    if (until && Time::RealNow() >= *until) {
        until.reset();
    }
    return until.has_value();
}
