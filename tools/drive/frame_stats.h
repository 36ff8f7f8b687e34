#pragma once

#include "engine/base/ref.h"

#include <chrono>
#include <string>
#include <vector>

class Application;

namespace Drive {

/// Runs frames and keeps what each cost. Logic is all of a frame but its draw phase.
class FrameStats : public Referable {
public:
    void RunFrame(Application& app);

    [[nodiscard]] size_t FrameCount() const { return m_FrameMilliseconds.size(); }
    [[nodiscard]] std::string ToJson() const;

private:
    using Clock = std::chrono::steady_clock;

    void OnLaidOut() { m_DrawStart = Clock::now(); }
    void OnDrawn() { m_DrawEnd = Clock::now(); }

    Clock::time_point m_DrawStart;
    Clock::time_point m_DrawEnd;
    std::vector<double> m_LogicMilliseconds;
    std::vector<double> m_FrameMilliseconds;
    std::vector<double> m_DrawCalls;
};

} // namespace Drive
