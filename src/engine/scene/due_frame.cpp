/*
 * Fixes a frame to wait for only when an application runs headless.
 */
#include "engine/scene/due_frame.h"

#include "engine/scene/application.h"
#include "engine/scene/frame.h"

DueFrame DueFrame::In(int64_t frames) {
    DueFrame due;
    if (const Application* app = Application::Find(); app != nullptr && app->Options().isHeadless) {
        due.m_Frame = Time::FrameCount() + frames;
    }
    return due;
}

bool DueFrame::HasCome() const {
    // In(3) at frame 10 comes due from frame 13, or once no application runs.
    return !m_Frame || Application::Find() == nullptr || Time::FrameCount() >= *m_Frame;
}
