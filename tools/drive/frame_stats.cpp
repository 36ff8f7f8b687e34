/*
 * Measures each frame the game runs and reports the whole play as JSON. RunFrame reads clocks and
 * running totals before and after the application's frame, turns them into one MeasuredFrame, and
 * hands that to Keep, which stores a compact FrameLine and updates the sorted lists of the longest
 * frames; NotePeak then looks at the memory. Names of places, views and causes are held once in
 * m_Names and referred to by index. The lists of longest frames hold frame numbers that index the
 * stored lines, so the lines must stay complete and in order until ToJson reads them.
 */
#include "drive/frame_stats.h"

#include "drive/finger.h"
#include "engine/base/enum_names.h"
#include "engine/render/frame_weight.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "worldmap/camera/camera_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>

namespace Drive {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// How many frames the lists by whole time and by shown time each hold; the list by logic CPU time
// holds twice as many.
constexpr size_t LONGEST_FRAMES_KEPT = 12;
/// Of each place's frames, the slowest hundredth is listed one by one.
constexpr size_t SLOWEST_FRAMES_IN = 100;

double Tenths(double value) {
    return std::round(value * 10.0) / 10.0;
}

// Anything under 0.005 comes out as 0, which SpentJson relies on to leave out what took next to no
// time.
double Hundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

// Takes the samples by value because it sorts them. The index is rounded down, so a percentile is
// a sample that occurred, not a blend of two: of 10 samples, p50 is index 9 * 50 / 100 = 4, p99 is
// index 8 and max is index 9. No samples give zeros, and the figures are rounded to thousandths.
nlohmann::ordered_json Summary(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&](size_t percent) {
        return samples.empty() ? 0.0 : std::round(samples[(samples.size() - 1) * percent / 100] * 1000.0) / 1000.0;
    };
    return {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

/// The map, the running activity, or the menus around them.
std::string CurrentPlace() {
    // The manager is asked for only once it exists, as the first frames may run before it does.
    const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
    if (view == nullptr) {
        return "start-up";
    }
    // Tested before the minigame, so the map view counts as the map whatever minigame id is set.
    if (view->Key() == "WORLD_MAP_VIEW") {
        return "map";
    }
    // Goes by the running minigame and not by the view, so a view on top of an activity still
    // counts towards that activity.
    if (!MinigameManager::IsInstanceNull() &&
        MinigameManager::Instance().CurrentMiniGameId() != WorldMap::eMiniGameId::NONE) {
        return EnumName(MinigameManager::Instance().CurrentMiniGameId());
    }
    return "menus";
}

// Falls back on the same word as CurrentPlace, so both share one entry in m_Names.
std::string TopViewKey() {
    const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
    return view != nullptr ? view->Key() : "start-up";
}

long ResidentMegabytes() {
    constexpr long BYTES_PER_MEGABYTE = 1024 * 1024;
    long pages = 0;
    long resident = 0;
    // The first two fields of statm are the total and the resident size, in pages; the first is
    // read only to get to the second. If the file cannot be read, both stay 0 and so does the
    // result.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // Multiplied before dividing, so that only the final figure is cut to whole megabytes: 51200
    // pages of 4096 bytes give 200.
    return resident * sysconf(_SC_PAGESIZE) / BYTES_PER_MEGABYTE;
}

double CpuMilliseconds(clockid_t clock) {
    constexpr double MILLISECONDS_PER_SECOND = 1e3;
    constexpr double MILLISECONDS_PER_NANOSECOND = 1e-6;
    timespec now{};
    clock_gettime(clock, &now);
    // Seconds and nanoseconds are put together as milliseconds: 2 s and 500000000 ns give 2500.
    // Only differences between two readings of the same clock are used.
    return static_cast<double>(now.tv_sec) * MILLISECONDS_PER_SECOND +
           static_cast<double>(now.tv_nsec) * MILLISECONDS_PER_NANOSECOND;
}

/// Of all the process's threads, the drawing ones too: on a busy machine it tells the work a frame took better than
/// the wall clock.
double ProcessCpuMilliseconds() {
    return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

/// Of the game's own thread alone.
double ThreadCpuMilliseconds() {
    return CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// The work done in the steps, each kind with its milliseconds: the picture sending, done in the draw step, and the
/// waiting for decoding within it too.
std::vector<std::pair<std::string_view, double>>
WithinSpent(const FrameTimes::Totals& spent, double sendingMilliseconds, double decodingWaitedMilliseconds) {
    std::vector<std::pair<std::string_view, double>> within;
    // Kinds from FIRST_WITHIN on are work done inside the steps. Their time is already part of a
    // step's, so they are listed apart and must not be added to the steps.
    for (size_t kind = FrameTimes::FIRST_WITHIN; kind < FrameTimes::KINDS; ++kind) {
        within.emplace_back(FrameTimes::Name(kind), Milliseconds(spent[kind]).count());
    }
    within.emplace_back("picture_sending", sendingMilliseconds);
    within.emplace_back("decoding_waited", decodingWaitedMilliseconds);
    return within;
}

/// The step that took longest and, where one kind of work took more than half of it, that work: "updates",
/// "scene_loads: scene_opening".
std::string CauseOf(const FrameTimes::Totals& spent, double sendingMilliseconds, double decodingWaitedMilliseconds) {
    size_t longestStep = 0;
    for (size_t step = 0; step < FrameTimes::FIRST_WITHIN; ++step) {
        // Strictly greater, so of equal steps the earlier one is named.
        if (spent[step] > spent[longestStep]) {
            longestStep = step;
        }
    }
    std::string cause(FrameTimes::Name(longestStep));
    const auto within = WithinSpent(spent, sendingMilliseconds, decodingWaitedMilliseconds);
    const auto most = std::ranges::max_element(within, {}, &std::pair<std::string_view, double>::second);
    // Doubled to test for more than half: in a step of 10 ms, work of 6 ms is named since 12 > 10,
    // while work of 5 ms is not.
    if (most != within.end() && most->second * 2.0 > Milliseconds(spent[longestStep]).count()) {
        cause.append(": ").append(most->first);
    }
    return cause;
}

/// What a frame spent in each of its steps and, within them, on each kind of work, in milliseconds, with its cause.
nlohmann::ordered_json SpentJson(const FrameTimes::Totals& spent, double sendingMilliseconds,
                                 double decodingWaitedMilliseconds) {
    nlohmann::ordered_json steps = nlohmann::ordered_json::object();
    for (size_t step = 0; step < FrameTimes::FIRST_WITHIN; ++step) {
        // The steps that took a few microseconds, as most do, would hide the few that matter.
        if (const double milliseconds = Hundredths(Milliseconds(spent[step]).count()); milliseconds > 0.0) {
            steps[FrameTimes::Name(step)] = milliseconds;
        }
    }
    nlohmann::ordered_json withinJson = nlohmann::ordered_json::object();
    for (const auto& [work, milliseconds] : WithinSpent(spent, sendingMilliseconds, decodingWaitedMilliseconds)) {
        // Compared after rounding, so an entry that would be printed as 0 is left out.
        if (Hundredths(milliseconds) > 0.0) {
            withinJson[std::string(work)] = Hundredths(milliseconds);
        }
    }
    return {{"cause", CauseOf(spent, sendingMilliseconds, decodingWaitedMilliseconds)},
            {"steps", steps},
            {"within", withinJson}};
}

long PeakMegabytes() {
    constexpr long KILOBYTES_PER_MEGABYTE = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the highest the process has reached so far, so it
    // does not fall when memory is given back.
    return usage.ru_maxrss / KILOBYTES_PER_MEGABYTE;
}

} // namespace

// As the last handler of the layout phase, it marks where the logic ends and the drawing starts.
// RunFrame takes the span from here to OnDrawn off the frame to get the logic's share.
void FrameStats::OnLaidOut() {
    m_DrawStart = Clock::now();
    m_DrawThreadCpuStart = ThreadCpuMilliseconds();
}

// Runs after the draw phase's other handlers, so that their work counts as drawing.
void FrameStats::OnDrawn() {
    m_DrawEnd = Clock::now();
    m_DrawThreadCpuEnd = ThreadCpuMilliseconds();
}

// Runs one frame of the game and measures it. What is read after app.RunFrame falls outside the
// frame's own time, so the bookkeeping here does not lengthen the figures for the wall clock.
void FrameStats::RunFrame(Application& app, float frameSeconds) {
    // Adding them again keeps each the last handler of its phase.
    FramePhase(eFramePhase::LAYOUT).Add(this, &FrameStats::OnLaidOut);
    FramePhase(eFramePhase::DRAW).Add(this, &FrameStats::OnDrawn);

    // FrameTimes counts on from frame to frame; this copy is subtracted below to leave what this
    // frame alone spent.
    m_SpentBefore = FrameTimes::SoFar();
    const Clock::time_point start = Clock::now();
    const double cpuStart = ProcessCpuMilliseconds();
    const double threadCpuStart = ThreadCpuMilliseconds();
    // Cleared so that a frame in which neither handler runs takes nothing off the logic's CPU
    // time.
    m_DrawThreadCpuStart = 0.0;
    m_DrawThreadCpuEnd = 0.0;
    app.RunFrame(frameSeconds);
    const Milliseconds frame = Clock::now() - start;
    const double cpu = ProcessCpuMilliseconds() - cpuStart;
    m_Spent = FrameTimes::SoFar();
    for (size_t kind = 0; kind < FrameTimes::KINDS; ++kind) {
        m_Spent[kind] -= m_SpentBefore[kind];
    }
    MeasuredFrame measured;
    FrameLine& line = measured.line;
    line.cpuMilliseconds = static_cast<float>(cpu);
    // The game thread's CPU time less what it used while drawing: 9 ms in all with 4 ms in the
    // draw phase leaves 5 ms.
    line.logicCpuMilliseconds =
        static_cast<float>(ThreadCpuMilliseconds() - threadCpuStart - (m_DrawThreadCpuEnd - m_DrawThreadCpuStart));

    // The same split by the wall clock: a frame of 16 ms with 10 ms of drawing leaves 6 ms of
    // logic.
    const double logic = (frame - Milliseconds(m_DrawEnd - m_DrawStart)).count();
    line.milliseconds = static_cast<float>(frame.count());
    line.logicMilliseconds = static_cast<float>(logic);
    line.drawCalls = static_cast<int>(Screen::Statistics().drawCalls);
    // Pixel counts are divided by the screen's size so that they compare across resolutions: 2.0
    // means as many pixels as two full screens. The cast comes first so that the product is worked
    // out as a double.
    const double screen = static_cast<double>(Screen::Width()) * Screen::Height();
    line.screensFilled = static_cast<float>(Screen::Statistics().filledPixels / screen);
    line.screensBlended = static_cast<float>(Screen::Statistics().blendedPixels / screen);
    // A restart starts the counts again from nothing.
    const auto since = [](auto now, auto& before) { return now - (now < before ? decltype(now){} : before); };
    // Texture's figures are running totals, so a frame's share is the difference from the last
    // reading: 300 then 350 gives 50. If the total has dropped to 20, it was started again, and
    // the whole 20 is this frame's.
    const uint64_t bytesSent = Texture::BytesSent();
    constexpr double BYTES_PER_MEGABYTE = 1024.0 * 1024.0;
    line.sentMegabytes =
        static_cast<float>(static_cast<double>(since(bytesSent, m_BytesSentBefore)) / BYTES_PER_MEGABYTE);
    m_BytesSentBefore = bytesSent;
    const std::chrono::nanoseconds sending = Texture::TimeSending();
    const std::chrono::nanoseconds waited = Texture::TimeWaitedForDecoding();
    line.sendingMilliseconds = static_cast<float>(Milliseconds(since(sending, m_SendingBefore)).count());
    line.decodingWaitedMilliseconds = static_cast<float>(Milliseconds(since(waited, m_DecodingWaitedBefore)).count());
    // Moved on only now that the differences are taken; earlier, they would come out as zero.
    m_SendingBefore = sending;
    m_DecodingWaitedBefore = waited;
    const double dueWorkWaited = Milliseconds(m_Spent[FrameTimes::Kind(eFrameSpent::DUE_WORK_WAITED)]).count();
    // The frame without its waits for decoding and for due work: 40 ms with waits of 25 and 5 ms
    // gives 10. It is held at zero, as the parts are measured apart and could add up to slightly
    // more than the frame.
    const double shown = std::max(frame.count() - line.decodingWaitedMilliseconds - dueWorkWaited, 0.0);
    line.shownMilliseconds = static_cast<float>(shown);
    // The same figures as in the line, kept here as doubles for the sorted list of longest frames.
    measured.milliseconds = frame.count();
    measured.shownMilliseconds = shown;
    measured.logicMilliseconds = logic;
    measured.cpuMilliseconds = cpu;
    measured.spent = m_Spent;
    // Counted as the frame drew: a kept layer that was not drawn this frame still holds what it did at its last.
    const FrameWeight weight = FrameWeight::OfLastDraw();
    line.drewLayersDirectly = weight.drewLayersDirectly;
    line.screensRedrawnInLayers = static_cast<float>(weight.screensRemadeInLayers);
    line.coldDrawCalls = Screen::Statistics().coldDrawCalls;
    // Until there is a camera manager, the height keeps the value a new line starts with.
    if (!WorldMap::Camera::CameraManager::IsInstanceNull()) {
        line.mapViewHeight = WorldMap::Camera::CameraManager::Instance()->Camera().OrthographicSize();
    }
    // Read after the frame has run, so a frame that changes the view counts towards the one it
    // ended on.
    measured.place = CurrentPlace();
    measured.view = TopViewKey();
    // Needs the line's sending and waiting times, so it must come after they are set.
    measured.cause = CauseOf(m_Spent, line.sendingMilliseconds, line.decodingWaitedMilliseconds);
    line.residentMegabytes = static_cast<float>(ResidentMegabytes());
    // Before NotePeak, which reads the line stored here as the last frame.
    Keep(measured);
    NotePeak();
}

// Files a measured frame in the sorted lists, then among the stored lines. The order matters:
// until the line is added, FrameCount() is this frame's own index, which is the number the lists
// must hold to find the line again.
void FrameStats::Keep(const MeasuredFrame& measured) {
    NoteIfLongLogic(measured.line.logicCpuMilliseconds, measured.spent);
    NoteIfLong({FrameCount(), measured.milliseconds, measured.shownMilliseconds, measured.logicMilliseconds,
                measured.cpuMilliseconds, measured.view, measured.spent});
    FrameLine line = measured.line;
    // Text becomes an index into m_Names here, so that a stored line holds small numbers in place
    // of three strings.
    line.place = NameIndex(measured.place);
    line.view = NameIndex(measured.view);
    line.logicCause = NameIndex(measured.cause);
    m_Frames.Add(line);
    // A copy at hand for NameIndex and NotePeak, which then need not read back the stored frames.
    m_LastFrame = line;
    m_MostResidentMegabytes = std::max(m_MostResidentMegabytes, static_cast<double>(line.residentMegabytes));
}

void FrameStats::NotePeak() {
    // Without a frame, m_LastFrame names no view yet and there is no frame number to note.
    if (FrameCount() == 0) {
        return;
    }
    if (const long peak = PeakMegabytes(); peak > m_PeakMegabytes) {
        m_PeakMegabytes = peak;
        m_PeakView = Name(m_LastFrame.view);
        // Read only when the peak has risen by a few megabytes: the start-up raises it at nearly every frame.
        constexpr double PEAK_RISE_READ_MEGABYTES = 2.0;
        // Measured against the last breakdown, not the last peak, so small rises add up: after a
        // reading at 200, a peak of 201 only updates the peak and its view, while 202 takes a new
        // breakdown.
        if (static_cast<double>(peak) >= m_AtPeak.peakMegabytes + PEAK_RISE_READ_MEGABYTES) {
            m_AtPeak = MemoryBreakdown::Now();
            // Keep has already added the frame, so its index is one less than the count.
            m_AtPeakFrame = FrameCount() - 1;
            m_AtPeakView = m_PeakView;
        }
    }
}

std::string FrameStats::AtPeakText() const {
    // The breakdown's peak stays at zero until NotePeak has taken a first reading.
    if (m_AtPeak.peakMegabytes <= 0.0) {
        return "no frame has been run\n";
    }
    // The view of the frame that was read: the peak may have crept up since, by less than a new reading takes, on
    // another view, such as a restart's start-up.
    return fmt::format("frame {} on {}: {}", m_AtPeakFrame, m_AtPeakView.empty() ? "no view" : m_AtPeakView,
                       m_AtPeak.ToText());
}

// Offers the frame to two lists, one ordered by whole time and one by shown time, so a frame may
// stand in both, in one or in neither. Each list runs from longest to shortest and is held to
// LONGEST_FRAMES_KEPT.
void FrameStats::NoteIfLong(const LongFrame& frame) {
    const auto keep = [&frame](std::vector<LongFrame>& longest, double LongFrame::* figure) {
        // Once the list is full, its last entry is the one to beat. A tie does not beat it, so the
        // earlier frame stays.
        if (longest.size() == LONGEST_FRAMES_KEPT && longest.back().*figure >= frame.*figure) {
            return;
        }
        // With the order descending, this finds the place after any equal entries: 20 goes into
        // 30, 20, 10 at index 2. Equal frames thus stay in the order they were played.
        const auto place = std::ranges::upper_bound(longest, frame.*figure, std::greater<>(), figure);
        longest.insert(place, frame);
        if (longest.size() > LONGEST_FRAMES_KEPT) {
            longest.pop_back();
        }
    };
    keep(m_Longest, &LongFrame::milliseconds);
    keep(m_LongestShown, &LongFrame::shownMilliseconds);
}

// Works as NoteIfLong does, but by the game thread's CPU time outside drawing, so time spent
// waiting for a processor does not put a frame on the list.
void FrameStats::NoteIfLongLogic(double logicCpuMilliseconds, const FrameTimes::Totals& spent) {
    const LongLogic frame{FrameCount(), logicCpuMilliseconds, spent};
    constexpr size_t KEPT = LONGEST_FRAMES_KEPT * 2;
    if (m_LongestLogic.size() == KEPT && m_LongestLogic.back().logicCpuMilliseconds >= frame.logicCpuMilliseconds) {
        return;
    }
    const auto place = std::ranges::upper_bound(m_LongestLogic, frame.logicCpuMilliseconds, std::greater<>(),
                                                &LongLogic::logicCpuMilliseconds);
    m_LongestLogic.insert(place, frame);
    if (m_LongestLogic.size() > KEPT) {
        m_LongestLogic.pop_back();
    }
}

// The second argument must be the full list of lines in playing order, since each long frame finds
// its line by its number. The line supplies the figures that LongFrame does not carry.
nlohmann::ordered_json FrameStats::LongestJson(const std::vector<LongFrame>& longest,
                                               const std::vector<FrameLine>& frames) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LongFrame& frame : longest) {
        const FrameLine& line = frames[frame.frame];
        list.push_back(
            {{"frame", frame.frame},
             {"ms", Tenths(frame.milliseconds)},
             {"shown_ms", Tenths(frame.shownMilliseconds)},
             {"logic_ms", Tenths(frame.logicMilliseconds)},
             {"cpu_ms", Tenths(frame.cpuMilliseconds)},
             {"logic_cpu_ms", Hundredths(line.logicCpuMilliseconds)},
             {"decoding_waited_ms", Hundredths(line.decodingWaitedMilliseconds)},
             {"view", frame.view},
             {"spent_ms", SpentJson(frame.spent, line.sendingMilliseconds, line.decodingWaitedMilliseconds)}});
    }
    return list;
}

void FrameStats::Mark(std::string name) {
    // FrameCount() is the number of frames run so far, so the mark carries the index of the frame
    // that comes next.
    m_Marks.push_back({std::move(name), FrameCount(), ResidentMegabytes()});
}

// Gives the name's index in m_Names, adding it if it is new. Names are only appended here, so
// indices in lines stored earlier stay right; places, views and causes share the one list.
uint16_t FrameStats::NameIndex(const std::string& name) {
    // A handful of places and views: the last one found is nearly always the one asked for again.
    if (FrameCount() > 0) {
        const uint16_t last = m_LastFrame.view;
        if (m_Names[last] == name) {
            return last;
        }
    }
    const auto found = std::ranges::find(m_Names, name);
    if (found != m_Names.end()) {
        return static_cast<uint16_t>(found - m_Names.begin());
    }
    m_Names.push_back(name);
    return static_cast<uint16_t>(m_Names.size() - 1);
}

// Takes the slowest hundredth of the frames by logic time, groups them by cause and place, and
// lists the groups with the most frames first.
nlohmann::ordered_json FrameStats::SlowestLogicCauses(const std::vector<FrameLine>& lines) const {
    std::vector<size_t> frames(lines.size());
    std::iota(frames.begin(), frames.end(), 0);
    // 250 frames give 2 and 50 give 1. The outer min matters only when there are no frames: it
    // brings the 1 down to 0, so that the sort and the loop below stay within the empty list.
    const size_t count = std::min(frames.size(), std::max<size_t>(1, frames.size() / SLOWEST_FRAMES_IN));
    // Sorts frame numbers, not lines, and only as far as count; the rest are left in no set order.
    std::ranges::partial_sort(frames, frames.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>(),
                              [&](size_t frame) { return lines[frame].logicMilliseconds; });
    struct Tally {
        size_t frames = 0;
        double logic = 0.0;
        double logicCpu = 0.0;
    };
    std::map<std::pair<uint16_t, uint16_t>, Tally> byCause;
    for (size_t index = 0; index < count; ++index) {
        const FrameLine& line = lines[frames[index]];
        // A pair met for the first time starts from a tally of zeros.
        Tally& tally = byCause[{line.logicCause, line.place}];
        ++tally.frames;
        tally.logic += line.logicMilliseconds;
        tally.logicCpu += line.logicCpuMilliseconds;
    }
    std::vector<std::pair<std::pair<uint16_t, uint16_t>, Tally>> ordered(byCause.begin(), byCause.end());
    // Stable, so groups with equally many frames keep the map's order and the same play gives the
    // same list.
    std::ranges::stable_sort(ordered, std::greater<>(), [](const auto& entry) { return entry.second.frames; });
    nlohmann::ordered_json causes = nlohmann::ordered_json::array();
    for (const auto& [key, tally] : ordered) {
        // A group exists only through a frame counted in it, so this is at least 1 and can be
        // divided by. The times are averages per frame, not sums.
        const auto frameCount = static_cast<double>(tally.frames);
        causes.push_back({{"cause", Name(key.first)},
                          {"place", Name(key.second)},
                          {"frames", tally.frames},
                          {"logic_ms", Hundredths(tally.logic / frameCount)},
                          {"logic_cpu_ms", Hundredths(tally.logicCpu / frameCount)}});
    }
    return causes;
}

std::string FrameStats::ToJson() const {
    // Read before the frames are: what they take now is the player's, not the play's.
    const long peakMegabytes = PeakMegabytes();
    return JsonOf(m_Frames.All(), peakMegabytes);
}

// Builds the report from all the lines in playing order. A line's position is its frame number
// throughout, so a shortened or reordered list would pair the longest frames with the wrong lines.
std::string FrameStats::JsonOf(const std::vector<FrameLine>& lines, long peakMegabytes) const {
    const auto all = [&](float FrameLine::* figure) {
        std::vector<double> samples;
        samples.reserve(lines.size());
        for (const FrameLine& line : lines) {
            samples.push_back(line.*figure);
        }
        return Summary(std::move(samples));
    };
    std::vector<double> drawCalls;
    drawCalls.reserve(lines.size());
    for (const FrameLine& line : lines) {
        // Draw calls are an int in the line, which the helper for float members cannot point to,
        // so they are gathered apart.
        drawCalls.push_back(line.drawCalls);
    }
    nlohmann::ordered_json json = {{"frames", FrameCount()},
                                   {"logic_ms", all(&FrameLine::logicMilliseconds)},
                                   {"logic_cpu_ms", all(&FrameLine::logicCpuMilliseconds)},
                                   {"frame_ms", all(&FrameLine::milliseconds)},
                                   {"shown_ms", all(&FrameLine::shownMilliseconds)},
                                   {"cpu_ms", all(&FrameLine::cpuMilliseconds)},
                                   {"draw_calls", Summary(std::move(drawCalls))},
                                   {"screens_filled", all(&FrameLine::screensFilled)},
                                   {"screens_blended", all(&FrameLine::screensBlended)},
                                   {"peak_rss_mb", peakMegabytes},
                                   {"peak_view", m_PeakView},
                                   {"at_peak", AtPeakText()}};
    // Frames told apart by where they were played, or by the screen on top: the same figures for each.
    const auto summariseBy = [&](uint16_t FrameLine::* key, const char* name, bool withLogic) {
        // Every sample is held, not a running sum, because the percentiles need the sorted values.
        struct Samples {
            std::vector<double> logic;
            std::vector<double> logicCpu;
            std::vector<double> whole;
            std::vector<double> shown;
            std::vector<double> cpu;
            std::vector<double> screensFilled;
            std::vector<double> screensBlended;
            std::vector<double> resident;
            std::vector<double> sending;
            std::vector<double> decodingWaited;
        };
        std::map<std::string, Samples> byKey;
        for (const FrameLine& line : lines) {
            // Grouped by the text and not by the index, so the report lists the names in
            // alphabetical order. A group is made by its first frame, so none is empty.
            Samples& samples = byKey[Name(line.*key)];
            samples.logic.push_back(line.logicMilliseconds);
            samples.logicCpu.push_back(line.logicCpuMilliseconds);
            samples.whole.push_back(line.milliseconds);
            samples.shown.push_back(line.shownMilliseconds);
            samples.cpu.push_back(line.cpuMilliseconds);
            samples.screensFilled.push_back(line.screensFilled);
            samples.screensBlended.push_back(line.screensBlended);
            samples.resident.push_back(line.residentMegabytes);
            samples.sending.push_back(line.sendingMilliseconds);
            samples.decodingWaited.push_back(line.decodingWaitedMilliseconds);
        }
        for (const auto& [key, samples] : byKey) {
            nlohmann::ordered_json& figures = json[name][key];
            figures["frames"] = samples.whole.size();
            // Left out for the views, whose entries carry the whole, shown and CPU times without
            // the logic's.
            if (withLogic) {
                figures["logic_ms"] = Summary(samples.logic);
                figures["logic_cpu_ms"] = Summary(samples.logicCpu);
            }
            figures["frame_ms"] = Summary(samples.whole);
            figures["shown_ms"] = Summary(samples.shown);
            figures["cpu_ms"] = Summary(samples.cpu);
            figures["screens_filled"] = Summary(samples.screensFilled);
            figures["screens_blended"] = Summary(samples.screensBlended);
            figures["rss_mb"] = Summary(samples.resident);
            figures["sending_ms"] = Summary(samples.sending);
            figures["decoding_waited_ms"] = Summary(samples.decodingWaited);
        }
    };
    // Comes first so that in each place's entry the summaries stand ahead of the slowest frames
    // added below.
    summariseBy(&FrameLine::place, "places", true);
    // Each place's slowest frames, longest first, with what they did beside drawing.
    std::map<std::string, std::vector<size_t>> framesByPlace;
    for (size_t frame = 0; frame < lines.size(); ++frame) {
        framesByPlace[Name(lines[frame].place)].push_back(frame);
    }
    for (auto& [place, frames] : framesByPlace) {
        // 950 frames give 9, and a place with 40 still gives 1. No check for an empty list is
        // needed, since a place is here only if a frame was played there.
        const size_t count = std::max<size_t>(1, frames.size() / SLOWEST_FRAMES_IN);
        std::ranges::partial_sort(frames, frames.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>(),
                                  [&](size_t frame) { return lines[frame].milliseconds; });
        nlohmann::ordered_json& slowest = json["places"][place]["slowest"];
        slowest = nlohmann::ordered_json::array();
        for (size_t index = 0; index < count; ++index) {
            // The number in the whole play, not within the place, so it can be matched with the
            // other lists and the marks.
            const size_t frame = frames[index];
            const FrameLine& line = lines[frame];
            slowest.push_back({{"frame", frame},
                               {"ms", Hundredths(line.milliseconds)},
                               {"shown_ms", Hundredths(line.shownMilliseconds)},
                               {"logic_ms", Hundredths(line.logicMilliseconds)},
                               {"logic_cpu_ms", Hundredths(line.logicCpuMilliseconds)},
                               {"cpu_ms", Hundredths(line.cpuMilliseconds)},
                               {"screens_filled", Hundredths(line.screensFilled)},
                               {"screens_blended", Hundredths(line.screensBlended)},
                               {"sent_mb", Hundredths(line.sentMegabytes)},
                               {"sending_ms", Hundredths(line.sendingMilliseconds)},
                               {"decoding_waited_ms", Hundredths(line.decodingWaitedMilliseconds)},
                               {"layers_drawn_directly", line.drewLayersDirectly},
                               {"screens_redrawn_in_layers", Hundredths(line.screensRedrawnInLayers)},
                               {"cold_draw_calls", line.coldDrawCalls},
                               {"map_view_height", Hundredths(line.mapViewHeight)},
                               {"view", Name(line.view)}});
        }
    }
    summariseBy(&FrameLine::view, "views", false);
    json["longest"] = LongestJson(m_Longest, lines);
    json["longest_shown"] = LongestJson(m_LongestShown, lines);
    json["longest_logic"] = nlohmann::ordered_json::array();
    // The figures come from the stored line, but the split into steps comes from the list entry: a
    // line keeps only the name of the cause.
    for (const LongLogic& longLogic : m_LongestLogic) {
        const size_t frame = longLogic.frame;
        json["longest_logic"].push_back({{"frame", frame},
                                         {"logic_cpu_ms", Hundredths(lines[frame].logicCpuMilliseconds)},
                                         {"logic_ms", Hundredths(lines[frame].logicMilliseconds)},
                                         {"place", Name(lines[frame].place)},
                                         {"view", Name(lines[frame].view)},
                                         {"spent_ms", SpentJson(longLogic.spent, lines[frame].sendingMilliseconds,
                                                                lines[frame].decodingWaitedMilliseconds)}});
    }
    json["slowest_logic_causes"] = SlowestLogicCauses(lines);
    json["marks"] = nlohmann::ordered_json::array();
    for (const MarkLine& mark : m_Marks) {
        json["marks"].push_back({{"name", mark.name}, {"frame", mark.frame}, {"rss_mb", mark.residentMegabytes}});
    }
    return json.dump(2);
}

} // namespace Drive
