#pragma once

#include "drive/lines_on_disk.h"
#include "engine/assets/memory_breakdown.h"
#include "engine/base/ref.h"
#include "engine/scene/frame_times.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class Application;

namespace Drive {

/// Runs frames and keeps what each cost, and where in the game it was spent: on the map, in an activity (by its id)
/// or in the menus. Logic is all of a frame but its draw phase. The longest frames are named by the view on top, so
/// that a hitch can be found.
class FrameStats : public Referable {
public:
    /// What each frame cost and did, kept compact: a long game runs for a few hundred thousand frames, each written to
    /// the disk and read back once, to make the figures.
    struct FrameLine {
        float logicMilliseconds = 0.0f;
        /// What the logic took of the game's own thread: on a busy machine the wall clock also counts the waits for
        /// a core.
        float logicCpuMilliseconds = 0.0f;
        float milliseconds = 0.0f;
        /// The frame as a window shows it: without the waits that only the player makes, for work done on other
        /// threads that it takes at a frame fixed in advance (a picture's decoding, a write, a film's opening, an
        /// answer from the network). The game takes such work whenever it is done, and its frames go on meanwhile.
        float shownMilliseconds = 0.0f;
        /// What the frame took of the processors, in all threads.
        float cpuMilliseconds = 0.0f;
        /// The pixels that the frame's triangles cover, in screens, and of them those blended.
        float screensFilled = 0.0f;
        float screensBlended = 0.0f;
        /// What else the frame did that can make it long: what it sent to the graphics memory, in megabytes, and of
        /// the frame's time what went to sending pictures, and of that to waiting for their decoding; how many
        /// screens of pixels the kept layers drew anew into their pictures, and the map's zoom.
        float sentMegabytes = 0.0f;
        float sendingMilliseconds = 0.0f;
        float decodingWaitedMilliseconds = 0.0f;
        float screensRedrawnInLayers = 0.0f;
        float mapViewHeight = 0.0f;
        /// The memory in use at the frame's end.
        float residentMegabytes = 0.0f;
        int drawCalls = 0;
        /// Draw calls whose program was readied there and then.
        int coldDrawCalls = 0;
        /// Where it was played and the view on top, as indices into the names.
        uint16_t place = 0;
        uint16_t view = 0;
        /// What its game thread spent the most on, as the longest frames name it.
        uint16_t logicCause = 0;
        /// Whether a kept layer drew its members directly, as while the view zooms.
        bool drewLayersDirectly = false;
    };
    void RunFrame(Application& app, float frameSeconds);
    /// A frame as it was measured: its line, what it took at full precision, and where it was played, the view on
    /// top and the cause of its length, by name.
    struct MeasuredFrame {
        FrameLine line;
        double milliseconds = 0.0;
        double shownMilliseconds = 0.0;
        double logicMilliseconds = 0.0;
        double cpuMilliseconds = 0.0;
        std::string place;
        std::string view;
        std::string cause;
        FrameTimes::Totals spent{};
    };
    /// Keeps a measured frame, as RunFrame keeps each that it runs.
    void Keep(const MeasuredFrame& frame);
    /// Notes the memory in use now under NAME, after the frames so far.
    void Mark(std::string name);
    /// Notes a rise of the process's peak since the last frame's end, as that frame's: what a script does between
    /// frames, such as a screenshot, is counted where it was done, not at the next frame, which a restart has given
    /// to another game.
    void NotePeak();

    [[nodiscard]] size_t FrameCount() const { return m_Frames.Count(); }
    /// The most memory in use at a frame's end: unlike the process's peak, it is this play's alone.
    [[nodiscard]] double MostResidentMegabytes() const { return m_MostResidentMegabytes; }
    /// Where the memory went at the end of the frame in which the process's peak last rose by a few megabytes, and on
    /// that frame's view: the peak itself is reached within a frame, between two marks, and is gone by the next mark.
    [[nodiscard]] std::string AtPeakText() const;
    [[nodiscard]] std::string ToJson() const;

private:
    using Clock = std::chrono::steady_clock;

    void OnLaidOut();
    void OnDrawn();

    Clock::time_point m_DrawStart;
    Clock::time_point m_DrawEnd;
    double m_DrawThreadCpuStart = 0.0;
    double m_DrawThreadCpuEnd = 0.0;
    /// Every frame's line, on the disk: a long game runs for a few hundred thousand frames, and what the player held of
    /// them would count in the memory that the play measures. The figures are made of them at the end.
    LinesOnDisk<FrameLine> m_Frames;
    /// Of the frames kept so far, the last one's line and their most memory in use.
    FrameLine m_LastFrame;
    double m_MostResidentMegabytes = 0.0;
    std::vector<std::string> m_Names;
    [[nodiscard]] uint16_t NameIndex(const std::string& name);
    [[nodiscard]] const std::string& Name(uint16_t index) const { return m_Names[index]; }
    /// The slowest hundredth of the frames by their logic, told by cause and place, commonest first, each with the
    /// logic it took on average: what the 99th percentile is made of.
    [[nodiscard]] std::string JsonOf(const std::vector<FrameLine>& lines, long peakMegabytes) const;
    [[nodiscard]] nlohmann::ordered_json SlowestLogicCauses(const std::vector<FrameLine>& frames) const;
    uint64_t m_BytesSentBefore = 0;
    std::chrono::nanoseconds m_SendingBefore{0};
    std::chrono::nanoseconds m_DecodingWaitedBefore{0};
    /// The view on top when the process's peak last rose.
    long m_PeakMegabytes = 0;
    std::string m_PeakView;
    /// Where the memory went at the last frame that raised the peak by enough to be read again, and its view.
    MemoryBreakdown m_AtPeak;
    size_t m_AtPeakFrame = 0;
    std::string m_AtPeakView;

    struct MarkLine {
        std::string name;
        size_t frame = 0;
        long residentMegabytes = 0;
    };
    std::vector<MarkLine> m_Marks;

    /// What the frame's steps took on the game's thread, kept only for the frames listed as long.
    FrameTimes::Totals m_SpentBefore{};
    FrameTimes::Totals m_Spent{};
    struct LongFrame {
        size_t frame = 0;
        double milliseconds = 0.0;
        double shownMilliseconds = 0.0;
        double logicMilliseconds = 0.0;
        double cpuMilliseconds = 0.0;
        std::string view;
        FrameTimes::Totals spent{};
    };
    void NoteIfLong(const LongFrame& frame);
    /// The longest so far, longest first, on the wall clock and as a window shows them.
    std::vector<LongFrame> m_Longest;
    std::vector<LongFrame> m_LongestShown;
    [[nodiscard]] nlohmann::ordered_json LongestJson(const std::vector<LongFrame>& longest,
                                                     const std::vector<FrameLine>& frames) const;
    struct LongLogic {
        size_t frame = 0;
        double logicCpuMilliseconds = 0.0;
        FrameTimes::Totals spent{};
    };
    void NoteIfLongLogic(double logicCpuMilliseconds, const FrameTimes::Totals& spent);
    /// The frames whose logic took the game's thread longest, longest first.
    std::vector<LongLogic> m_LongestLogic;
};

} // namespace Drive
