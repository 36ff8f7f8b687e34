/*
 * Computes the size at which a picture is drawn in a target area. GetMethod turns a mode into one
 * of the plain functions below, which share a signature and keep no state.
 */
#include "video/utilities/scaling_methods.h"

namespace OrvikStudios::Videos::Utilities {

ScalingMethods::ScalingMethod ScalingMethods::GetMethod(eScalingMode mode) {
    switch (mode) {
    case eScalingMode::NoScaling:
        return &NoScaling;
    case eScalingMode::FitVertically:
        return &FitVertically;
    case eScalingMode::FitHorizontally:
        return &FitHorizontally;
    case eScalingMode::FitInside:
        return &FitInside;
    case eScalingMode::FitOutside:
        return &FitOutside;
    case eScalingMode::Stretch:
        return &Stretch;
    }
    // Reached by a number cast to the enum that matches no case; callers check for null before
    // calling.
    return nullptr;
}

float ScalingMethods::GetAspectRatio(Vector2 size) {
    return size.x == 0.0f || size.y == 0.0f ? 0.0f : size.x / size.y;
}

Vector2 ScalingMethods::NoScaling(Vector2 source, Vector2) {
    return source;
}

Vector2 ScalingMethods::FitVertically(Vector2 source, Vector2 target) {
    // A 400x200 source in a 300x300 target becomes 600x300. The source height must not be 0.
    return {source.x * target.y / source.y, target.y};
}

Vector2 ScalingMethods::FitHorizontally(Vector2 source, Vector2 target) {
    // The same source becomes 300x150.
    return {target.x, source.y * target.x / source.x};
}

Vector2 ScalingMethods::FitInside(Vector2 source, Vector2 target) {
    // The wider shape is bound by width: 400x200 in 300x300 gives k = 0.75, so 300x150.
    const float k = source.x / source.y > target.x / target.y ? target.x / source.x : target.y / source.y;
    return source * k;
}

Vector2 ScalingMethods::FitOutside(Vector2 source, Vector2 target) {
    const float a = GetAspectRatio(target);
    const float b = GetAspectRatio(source);
    if (a < b) {
        return {target.y * b, target.y};
    }
    // Here target.y * a is the target's width: 200x400 in 300x300 gives 300x600.
    return {target.y * a, target.y * a / b};
}

Vector2 ScalingMethods::Stretch(Vector2, Vector2 target) {
    return target;
}

} // namespace OrvikStudios::Videos::Utilities
