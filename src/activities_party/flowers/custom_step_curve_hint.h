#pragma once

#include "flow/animation/hints/curve_hint.h"

/// The arrow towards the basket, which fades out when stopped rather than vanishing.
class CustomStepCurveHint : public StepCurveHint {
public:
    void StopAnimation(bool hideImmediatly) override { StepCurveHint::StopAnimation(hideImmediatly); }
    /// Stops with the ordinary fade-out.
    void StopAnimation() { StepCurveHint::StopAnimation(false); }
};
