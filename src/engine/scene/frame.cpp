/*
 * Answers for frame time and phases by asking the current FrameLoop, so nothing is stored here.
 */
#include "engine/scene/frame.h"

#include "engine/scene/frame_loop.h"

Event<>& FramePhase(eFramePhase phase) {
    return FrameLoop::Current().Phase(phase);
}

// Within a fixed step this is FIXED_STEP, which the loop swaps in.
float Time::Delta() {
    return FrameLoop::Current().delta;
}
float Time::UnscaledDelta() {
    return FrameLoop::Current().unscaledDelta;
}
float Time::Now() {
    return static_cast<float>(FrameLoop::Current().now);
}
float Time::UnscaledNow() {
    return static_cast<float>(FrameLoop::Current().unscaledNow);
}
double Time::RealNow() {
    return FrameLoop::Current().realNow;
}
int64_t Time::FrameCount() {
    return FrameLoop::Current().frameCount;
}
float Time::Scale() {
    return FrameLoop::Current().scale;
}
// A negative scale becomes 0. The running frame keeps its delta, and the next one uses the new
// scale.
void Time::SetScale(float scale) {
    FrameLoop::Current().scale = std::max(scale, 0.0f);
}
