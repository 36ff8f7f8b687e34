#pragma once

#include "engine/base/event.h"

/// Where the first-time tutorial stands. Only `IsActive` is saved, so a tutorial that is left starts over.
class FTUXController {
public:
    /// True until the tutorial has been played to its end.
    static bool IsActive();
    static void SetIsActive(bool isActive);
    /// The tutorial has handed the map to the child.
    static bool IsInteractive();
    static bool IsSkippable();

    static Event<>& OnBecameInteractive();
    static Event<>& OnStoppedInteractive();

private:
    struct Progress {
        bool m_IsInteractive = false;
        bool m_IsPreMinigameSequenceActive = false;
        bool m_IsPostMinigameSequenceActive = false;
        bool m_IsSkippable = false;
        Event<> m_OnBecameInteractive;
        Event<> m_OnStoppedInteractive;
    };
};
