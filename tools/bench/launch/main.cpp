// Starts the game as a person does and watches its window as the display shows it: how long from the start until
// the first frame with a picture in it, whether a flat or dark frame comes after that, and how much memory the process
// has held at its peak once the main menu is up.

#include "engine/render/image.h"

#include <CLI/CLI.hpp>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Between two looks at the window. A look at 1024 x 768 takes some milliseconds itself.
constexpr auto LOOK_INTERVAL = 1ms;
constexpr auto GIVE_UP_AFTER = 20s;
/// Every how many pixels, across and down, a look samples.
constexpr int SAMPLE_STEP = 4;
/// Colours closer than this, in each channel, count as one.
constexpr int SAME_COLOUR = 6;
/// A frame is flat when this share of it is one colour: a cleared screen, not a picture.
constexpr double FLAT_SHARE = 0.97;
/// A frame is dark when its mean brightness, from 0 to 255, is below this: the palette has no colour so dark.
constexpr double DARK_BRIGHTNESS = 40.0;

enum class eLook { FLAT, DARK, PICTURE };

const char* NameOf(eLook look) {
    switch (look) {
    case eLook::FLAT:
        return "flat";
    case eLook::DARK:
        return "dark";
    case eLook::PICTURE:
        return "picture";
    }
    return "";
}

struct Frame {
    double milliseconds = 0.0;
    eLook look = eLook::FLAT;
    std::array<int, 3> meanColour{};
    size_t digest = 0;
};

struct Run {
    double firstPictureMilliseconds = -1.0;
    std::vector<Frame> frames;
    /// The frames, after the first picture, that were flat or dark.
    std::vector<Frame> faults;
    long peakMegabytes = 0;
    bool survived = true;
};

struct Options {
    std::string game;
    std::vector<std::string> arguments;
    int runs = 5;
    double watchSeconds = 0.0;
    std::string framesFolder;
    bool isCheck = false;
};

long PeakMegabytesOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(line.find_first_not_of(" \t", 6))) / 1024;
        }
    }
    return 0;
}

/// The top-level window whose process is `process`, or none while it has not been mapped.
std::optional<::Window> WindowOf(Display* display, pid_t process) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) {
        return std::nullopt;
    }
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<::Window> found;
    for (unsigned int index = 0; index < count && !found; ++index) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, children[index], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &value) == Success &&
            value != nullptr) {
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, children[index], &attributes);
            if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == process &&
                attributes.map_state == IsViewable) {
                found = children[index];
            }
            XFree(value);
        }
    }
    XFree(children);
    return found;
}

std::array<int, 3> ColourAt(XImage* image, int x, int y) {
    const unsigned long pixel = XGetPixel(image, x, y);
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
}

/// What a person would call this frame, from a sample of its pixels.
Frame Classify(XImage* image) {
    Frame frame;
    const std::array<int, 3> middle = ColourAt(image, image->width / 2, image->height / 2);
    size_t samples = 0;
    size_t sameAsMiddle = 0;
    std::array<double, 3> sum{};
    std::hash<unsigned long> hash;
    for (int y = 0; y < image->height; y += SAMPLE_STEP) {
        for (int x = 0; x < image->width; x += SAMPLE_STEP) {
            const std::array<int, 3> colour = ColourAt(image, x, y);
            ++samples;
            bool same = true;
            for (size_t channel = 0; channel < 3; ++channel) {
                sum[channel] += colour[channel];
                same = same && std::abs(colour[channel] - middle[channel]) <= SAME_COLOUR;
            }
            sameAsMiddle += same ? 1 : 0;
            frame.digest = frame.digest * 31 + hash(XGetPixel(image, x, y));
        }
    }
    for (size_t channel = 0; channel < 3; ++channel) {
        frame.meanColour[channel] = static_cast<int>(sum[channel] / static_cast<double>(samples));
    }
    const double brightness = 0.299 * frame.meanColour[0] + 0.587 * frame.meanColour[1] + 0.114 * frame.meanColour[2];
    if (static_cast<double>(sameAsMiddle) >= FLAT_SHARE * static_cast<double>(samples)) {
        frame.look = eLook::FLAT;
    } else if (brightness < DARK_BRIGHTNESS) {
        frame.look = eLook::DARK;
    } else {
        frame.look = eLook::PICTURE;
    }
    return frame;
}

void SaveFrame(XImage* image, const std::filesystem::path& path) {
    Image picture(image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const std::array<int, 3> colour = ColourAt(image, x, y);
            picture.SetPixel(x, image->height - 1 - y,
                             Color32{static_cast<uint8_t>(colour[0]), static_cast<uint8_t>(colour[1]),
                                     static_cast<uint8_t>(colour[2]), 255});
        }
    }
    picture.SavePng(path);
}

pid_t Start(const Options& options, const std::filesystem::path& dataFolder) {
    std::vector<std::string> words = {options.game, "--data", dataFolder.string()};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    const pid_t process = fork();
    if (process == 0) {
        // The game goes with the watcher, whatever ends it; what it says is not what is measured.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::_Exit(127);
    }
    if (process < 0) {
        throw std::runtime_error("cannot start the game");
    }
    return process;
}

bool HasEnded(pid_t process) {
    int status = 0;
    return waitpid(process, &status, WNOHANG) == process;
}

/// One start of the game, watched until `watchSeconds` after its first picture.
Run Watch(Display* display, const Options& options, int number) {
    char folderTemplate[] = "/tmp/lumagala-launch-XXXXXX";
    const std::filesystem::path dataFolder = mkdtemp(folderTemplate);
    Run run;
    const Clock::time_point start = Clock::now();
    const pid_t process = Start(options, dataFolder);
    const auto since = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    std::optional<::Window> window;
    std::optional<Clock::time_point> until;
    while (!until || Clock::now() < *until) {
        if (HasEnded(process)) {
            run.survived = false;
            break;
        }
        if (Clock::now() - start > GIVE_UP_AFTER && run.firstPictureMilliseconds < 0) {
            break;
        }
        if (!window) {
            window = WindowOf(display, process);
        }
        XWindowAttributes attributes{};
        XImage* image = nullptr;
        if (window && XGetWindowAttributes(display, *window, &attributes) != 0) {
            image = XGetImage(display, *window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        }
        if (image == nullptr) {
            std::this_thread::sleep_for(LOOK_INTERVAL);
            continue;
        }
        Frame frame = Classify(image);
        frame.milliseconds = since();
        if (run.frames.empty() || run.frames.back().digest != frame.digest) {
            if (frame.look == eLook::PICTURE && run.firstPictureMilliseconds < 0) {
                run.firstPictureMilliseconds = frame.milliseconds;
                until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(options.watchSeconds));
            } else if (frame.look != eLook::PICTURE && run.firstPictureMilliseconds >= 0) {
                run.faults.push_back(frame);
            }
            if (!options.framesFolder.empty()) {
                SaveFrame(image, std::filesystem::path(options.framesFolder) /
                                     fmt::format("{}-{:06.0f}-{}.png", number, frame.milliseconds, NameOf(frame.look)));
            }
            run.frames.push_back(frame);
        }
        XDestroyImage(image);
        std::this_thread::sleep_for(LOOK_INTERVAL);
    }
    run.peakMegabytes = PeakMegabytesOf(process);
    // A request to close would only ask the child whether to leave.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    std::filesystem::remove_all(dataFolder);
    return run;
}

/// A window may go between two calls that name it, as the game of the run before closes: what is asked of it then
/// comes back empty, which is all that is needed.
int IgnoreGoneWindow(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Starts the game in a real window and times its first picture.", "lumagala-launch");
    commandLine.add_option("--runs", options.runs, "How many starts the medians are of")->capture_default_str();
    commandLine.add_option("--watch", options.watchSeconds, "Seconds to go on watching after the first picture")
        ->capture_default_str();
    commandLine.add_option("--frames", options.framesFolder, "Keeps each new frame seen there, as PNG")
        ->type_name("DIR");
    commandLine.add_flag("--check", options.isCheck, "Fails when a flat or dark frame came after the first picture");
    commandLine.add_option("game", options.game, "The game's program")->required()->check(CLI::ExistingFile);
    commandLine.add_option("arguments", options.arguments, "Passed on to the game");
    commandLine.allow_extras(false);
    CLI11_PARSE(commandLine, argc, argv);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        throw std::runtime_error("no display: set DISPLAY, or run under Xvfb");
    }
    XSetErrorHandler(&IgnoreGoneWindow);
    if (!options.framesFolder.empty()) {
        std::filesystem::create_directories(options.framesFolder);
    }
    std::vector<double> firstPictures;
    std::vector<double> peaks;
    size_t faults = 0;
    for (int number = 1; number <= options.runs; ++number) {
        const Run run = Watch(display, options, number);
        if (!run.survived) {
            throw std::runtime_error(fmt::format("the game ended by itself in run {}", number));
        }
        if (run.firstPictureMilliseconds < 0) {
            throw std::runtime_error(fmt::format("no picture within {} s in run {}", GIVE_UP_AFTER.count(), number));
        }
        firstPictures.push_back(run.firstPictureMilliseconds);
        peaks.push_back(static_cast<double>(run.peakMegabytes));
        faults += run.faults.size();
        fmt::print("run {}: first picture at {:.0f} ms, {} frames seen, peak {} MB\n", number,
                   run.firstPictureMilliseconds, run.frames.size(), run.peakMegabytes);
        for (const Frame& frame : run.faults) {
            fmt::print("  {} frame at {:.0f} ms, of mean colour {},{},{}\n", NameOf(frame.look), frame.milliseconds,
                       frame.meanColour[0], frame.meanColour[1], frame.meanColour[2]);
        }
    }
    XCloseDisplay(display);
    fmt::print("first_picture_ms {:.0f}\npeak_mb {:.0f}\nflat_or_dark_frames {}\n", Median(firstPictures),
               Median(peaks), faults);
    return options.isCheck && faults > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lumagala-launch: {}\n", error.what());
    return EXIT_FAILURE;
}
