#pragma once

enum class eEase {
    Linear,
    /// Stays at the start until the very end.
    Step,
    /// Gentle at both ends; between the keys of a curve, a spline through them.
    Smooth,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 up to a progress of 0 and exactly 1 from 1 on; Back and Elastic overshoot in between.
float Ease(eEase ease, float progress);
