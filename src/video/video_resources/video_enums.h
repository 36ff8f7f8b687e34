/*
 * Names the choices a film resource makes for source, timing, scaling and output.
 */
#pragma once

#include <cstdint>

namespace OrvikStudios::Videos {

/// The numbers are those stored in resource files.
enum class eVideoSource { Clip = 0, Url = 1 };
enum class eVideoTimeSource { AudioClock = 0, GameTime = 1 };
// GetMethod in ScalingMethods has a case for each mode; a new one needs its own there.
enum class eScalingMode {
    NoScaling = 0,
    FitVertically = 1,
    FitHorizontally = 2,
    FitInside = 3,
    FitOutside = 4,
    Stretch = 5
};
enum class eVideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3 };
enum class eAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };

} // namespace OrvikStudios::Videos
