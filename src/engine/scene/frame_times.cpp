/*
 * Adds up the time spent on each kind of work, frame phases and finer pieces alike, for the
 * current Application. Both Add overloads turn their enum into an index with Kind and go through
 * AddTo, which decides whether the time counts. The totals only accumulate and are not reset here,
 * so the cost of one stretch is the difference between two SoFar results.
 */
#include "engine/scene/frame_times.h"

#include "engine/base/per_app.h"
#include "engine/scene/application.h"

namespace FrameTimes {
namespace {

struct Spent {
    Totals totals{};
};

// Indexed by Kind, so the names must stand in the order of the kinds: the phases first, then the
// eFrameSpent values.
constexpr std::array<std::string_view, KINDS> NAMES = {"input",
                                                       "messages",
                                                       "scene_loads",
                                                       "starts",
                                                       "fixed_updates",
                                                       "updates",
                                                       "routines",
                                                       "tweens",
                                                       "clips",
                                                       "late_updates",
                                                       "particles",
                                                       "layout",
                                                       "draw",
                                                       "audio",
                                                       "end_of_frame",
                                                       "destruction",
                                                       "freeing",
                                                       "heap",
                                                       "scene_reading",
                                                       "scene_opening",
                                                       "scene_closing",
                                                       "scene_starts",
                                                       "assets_unloaded",
                                                       "memory_given_back",
                                                       "picture_decoding",
                                                       "due_work_waited"};
// Each kind has its name.
static_assert(!NAMES.back().empty());
// Pins the seam between the two enums, so a phase added without its name fails to compile. The
// order of the other names has to be kept by hand.
static_assert(NAMES[Kind(eFramePhase::HEAP)] == "heap" && NAMES[Kind(eFrameSpent::SCENE_READING)] == "scene_reading");

void AddTo(size_t kind, std::chrono::nanoseconds spent) {
    // Work done on other threads is counted nowhere, nor is work done as the Application goes, after its values are
    // gone.
    const Application* app = Application::Find();
    // The null test must come first, as the next one uses app. Letting only the main thread
    // through also means that the totals need no lock.
    if (app != nullptr && app->IsMainThread() && AppSlots::IsRunning()) {
        PerApp<Spent>::Get().totals[kind] += spent;
    }
}

} // namespace

// Gives a copy, which later work does not change, and zeros while there is no Spent to read.
Totals SoFar() {
    const Spent* spent = PerApp<Spent>::Find();
    return spent != nullptr ? spent->totals : Totals{};
}

void Add(eFramePhase step, std::chrono::nanoseconds spent) {
    AddTo(Kind(step), spent);
}

void Add(eFrameSpent work, std::chrono::nanoseconds spent) {
    AddTo(Kind(work), spent);
}

// An index past the last kind throws std::out_of_range.
std::string_view Name(size_t kind) {
    return NAMES.at(kind);
}

} // namespace FrameTimes
