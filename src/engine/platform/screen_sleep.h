#pragma once

/// Whether the screen may dim and sleep while nobody touches it. A film keeps it awake.
class ScreenSleep {
public:
    static ScreenSleep& Current();

    [[nodiscard]] bool IsKeptAwake() const { return m_IsKeptAwake; }
    /// Off gives the system's own setting back.
    void SetKeptAwake(bool isKeptAwake);

private:
    bool m_IsKeptAwake = false;
};
