/*
 * Holds the clocks and phase events of one frame loop; Run moves the clocks first, so the phases
 * see the new frame's time.
 */
#pragma once

#include "engine/platform/system_heap.h"
#include "engine/scene/frame.h"

#include <array>

/// Keeps the frame's time and runs its phases.
class FrameLoop {
public:
    static FrameLoop& Current();

    Event<>& Phase(eFramePhase phase);
    void Run(float elapsedSeconds);

    int64_t frameCount = 0;
    float scale = 1.0f;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double now = 0.0;
    double unscaledNow = 0.0;
    double realNow = 0.0;

private:
    void AdvanceClocks(float elapsedSeconds);
    void RunFixedSteps();
    void Raise(eFramePhase phase) { Phase(phase).RaiseGuarded(); }

    std::array<Event<>, static_cast<size_t>(LAST_JOINABLE_PHASE) + 1> m_Phases;
    // Game time covered by fixed steps so far; after RunFixedSteps it trails now by less than one
    // step.
    double m_FixedNow = 0.0;
    double m_NextHeapCheck = 0.0;
    SystemHeap::Trimmer m_Heap;
};
