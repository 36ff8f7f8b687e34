#include "drive/frame_stats.h"

#include "support/address_sanitizer.h"
#include "support/full_disk.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <random>

namespace Drive {
namespace {

/// A play's frames as a long game has them: a few places and views, in runs of frames, with values that often tie,
/// as figures rounded by a clock or counted in whole screens do, and now and then a long one.
class FrameFixture {
public:
    FrameStats::MeasuredFrame Next() {
        constexpr const char* PLACES[] = {"start-up", "menus", "map", "CAKE", "HAIR_SALON"};
        constexpr const char* VIEWS[] = {"start-up", "MAIN_MENU", "WORLD_MAP_VIEW", "CAKE_VIEW", "HAIR_VIEW", "PAUSE"};
        constexpr const char* CAUSES[] = {"updates", "draw", "scene_loads: scene_opening",
                                          "end_of_frame: due_work_waited", "draw: picture_sending"};
        constexpr uint32_t RUN_FRAMES = 400;
        if (m_Frame++ % RUN_FRAMES == 0) {
            m_Place = m_Random() % std::size(PLACES);
            m_View = m_Random() % std::size(VIEWS);
        }
        FrameStats::MeasuredFrame frame;
        FrameStats::FrameLine& line = frame.line;
        // Now and then a frame many times longer, as a scene's opening is.
        const bool isLong = m_Random() % 50 == 0;
        frame.milliseconds = Milliseconds(isLong ? 200000 : 20000);
        frame.logicMilliseconds = frame.milliseconds * Fraction();
        frame.shownMilliseconds = frame.milliseconds * Fraction();
        frame.cpuMilliseconds = frame.milliseconds * (1.0 + Fraction());
        line.milliseconds = static_cast<float>(frame.milliseconds);
        line.logicMilliseconds = static_cast<float>(frame.logicMilliseconds);
        line.shownMilliseconds = static_cast<float>(frame.shownMilliseconds);
        line.cpuMilliseconds = static_cast<float>(frame.cpuMilliseconds);
        line.logicCpuMilliseconds = line.logicMilliseconds * static_cast<float>(Fraction());
        line.screensFilled = static_cast<float>(m_Random() % 40) / 8.0f;
        line.screensBlended = line.screensFilled / 2.0f;
        line.sentMegabytes = m_Random() % 10 == 0 ? static_cast<float>(Milliseconds(8000)) : 0.0f;
        line.sendingMilliseconds = line.sentMegabytes / 3.0f;
        line.decodingWaitedMilliseconds = m_Random() % 20 == 0 ? line.sendingMilliseconds / 2.0f : 0.0f;
        line.screensRedrawnInLayers = static_cast<float>(m_Random() % 3);
        line.mapViewHeight = 384.0f + static_cast<float>(m_Random() % 4) * 96.0f;
        line.residentMegabytes = static_cast<float>(180 + m_Random() % 120);
        line.drawCalls = static_cast<int>(m_Random() % 200);
        line.coldDrawCalls = static_cast<int>(m_Random() % 3);
        line.drewLayersDirectly = m_Random() % 7 == 0;
        frame.place = PLACES[m_Place];
        frame.view = VIEWS[m_View];
        frame.cause = CAUSES[m_Random() % std::size(CAUSES)];
        for (auto& spent : frame.spent) {
            spent = std::chrono::nanoseconds(m_Random() % 4 == 0 ? m_Random() % 3000000 : 0);
        }
        return frame;
    }

private:
    /// Thousandths of a millisecond below LIMIT: many frames share each value.
    double Milliseconds(uint32_t limit) { return static_cast<double>(m_Random() % limit) / 1000.0; }
    double Fraction() { return static_cast<double>(m_Random() % 1000) / 1000.0; }

    std::mt19937 m_Random{49};
    uint32_t m_Frame = 0;
    size_t m_Place = 0;
    size_t m_View = 0;
};

constexpr size_t FIXTURE_FRAMES = 6000;

/// The figures that come of the frames alone: the process's peak and the memory at marks are this process's own.
nlohmann::ordered_json FramesFigures(const FrameStats& stats) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(stats.ToJson());
    for (const char* own : {"peak_rss_mb", "peak_view", "at_peak", "marks"}) {
        json.erase(own);
    }
    return json;
}

size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The figures that the frames of a long play come to, to the digit, as the stats gave them when every frame's line was
// held in memory: percentiles by place and by view, each place's slowest hundredth in its order among equal frames, the
// longest frames and the causes of the slowest logic.
// On a full disk, where no line can be written out, they stay in memory and come to the same figures.
TEST(FrameStatsTest, ALongPlaysFiguresAreThoseTheFramesComeTo) {
    for (const bool isDiskFull : {false, true}) {
        SCOPED_TRACE(isDiskFull ? "on a full disk" : "on a disk with room");
        std::optional<WithFullDisk> fullDisk;
        if (isDiskFull) {
            fullDisk.emplace();
        }
        FrameStats stats;
        FrameFixture fixture;
        for (size_t frame = 0; frame < FIXTURE_FRAMES; ++frame) {
            stats.Keep(fixture.Next());
        }
        const nlohmann::ordered_json figures = FramesFigures(stats);
        fullDisk.reset();
        std::ifstream expected(std::string(LUMAGALA_SOURCE_DIR) + "/tests/drive/long_play_stats.json");
        ASSERT_TRUE(expected);
        EXPECT_EQ(figures["frames"], FIXTURE_FRAMES);
        EXPECT_EQ(figures.dump(2), nlohmann::ordered_json::parse(expected).dump(2));
    }
}

// What the player keeps of each frame is not held in the memory that the play measures: a hundred thousand more frames,
// a long game's worth, leave its heap as it was, beside the 6.5 MB that their lines take.
TEST(FrameStatsTest, ItsMemoryDoesNotGrowWithTheFrames) {
    if (IS_ADDRESS_SANITIZED) {
        GTEST_SKIP() << "the sanitizer's allocator keeps its own counts";
    }
    constexpr size_t FRAMES = 100000;
    FrameStats stats;
    FrameFixture fixture;
    std::vector<FrameStats::MeasuredFrame> frames(FRAMES);
    for (FrameStats::MeasuredFrame& frame : frames) {
        frame = fixture.Next();
    }
    // The first thousand fill what stays: the names, the longest frames, the buffer.
    for (size_t frame = 0; frame < FRAMES / 100; ++frame) {
        stats.Keep(frames[frame]);
    }
    const size_t before = HeapInUse();
    for (size_t frame = FRAMES / 100; frame < FRAMES; ++frame) {
        stats.Keep(frames[frame]);
    }
    constexpr size_t KILOBYTE = 1024;
    EXPECT_LT(HeapInUse() - std::min(HeapInUse(), before), 64 * KILOBYTE);
    EXPECT_EQ(stats.FrameCount(), FRAMES);
    EXPECT_EQ(nlohmann::json::parse(stats.ToJson())["frames"], FRAMES);
}

} // namespace
} // namespace Drive
