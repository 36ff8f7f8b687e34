#include "drive/frame_stats.h"

#include "drive/finger.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace Drive {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

nlohmann::ordered_json Summary(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&](size_t percent) {
        return samples.empty() ? 0.0 : std::round(samples[(samples.size() - 1) * percent / 100] * 1000.0) / 1000.0;
    };
    return {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

long PeakMegabytes() {
    constexpr long KILOBYTES_PER_MEGABYTE = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / KILOBYTES_PER_MEGABYTE;
}

} // namespace

void FrameStats::RunFrame(Application& app) {
    // Adding them again keeps each the last handler of its phase.
    FramePhase(eFramePhase::Layout).Add(this, &FrameStats::OnLaidOut);
    FramePhase(eFramePhase::Draw).Add(this, &FrameStats::OnDrawn);

    const Clock::time_point start = Clock::now();
    app.RunFrame(FRAME_SECONDS);
    const Milliseconds frame = Clock::now() - start;

    m_FrameMilliseconds.push_back(frame.count());
    m_LogicMilliseconds.push_back((frame - Milliseconds(m_DrawEnd - m_DrawStart)).count());
    m_DrawCalls.push_back(Screen::Statistics().drawCalls);
}

std::string FrameStats::ToJson() const {
    const nlohmann::ordered_json json = {{"frames", FrameCount()},
                                         {"logic_ms", Summary(m_LogicMilliseconds)},
                                         {"frame_ms", Summary(m_FrameMilliseconds)},
                                         {"draw_calls", Summary(m_DrawCalls)},
                                         {"peak_rss_mb", PeakMegabytes()}};
    return json.dump(2);
}

} // namespace Drive
