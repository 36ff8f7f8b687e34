/*
 * Draws the scenes or templates named on the command line into a PNG file. The options are parsed
 * straight into one Arguments object; WritePreview then converts those that are still text, starts
 * a headless application and renders the request with it. The exit code tells whether that
 * succeeded.
 */
#include "app/game_types.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/field_values.h"
#include "preview.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace {

// Size, centre and background stay as text until the command line has been read, and WritePreview
// parses them. The other settings go directly into the request.
struct Arguments {
    PreviewRequest request;
    std::string output = "preview.png";
    std::string size = "1024x768";
    std::string center = "0,0";
    std::string background = "#6c5bd4";
    std::vector<std::filesystem::path> extraResources;
};

void DeclareOptions(CLI::App& command, Arguments& arguments) {
    PreviewRequest& request = arguments.request;
    // Options take over these defaults as they are added, so this has to come first for the help
    // to show each initial value.
    command.option_defaults()->always_capture_default();
    command.add_option("subjects", request.subjects, "Resource paths of scenes or templates")->required();
    command.add_option("-o,--output", arguments.output, "The PNG file to write");
    command.add_option("--size", arguments.size, "The picture's size in pixels");
    command.add_option("--center", arguments.center, "The world point in its middle");
    command.add_option("--zoom", request.zoom, "At 1 it shows 768 units of height")->check(CLI::PositiveNumber);
    command.add_option("--background", arguments.background, "The colour behind everything");
    command.add_option("--wait", request.waitSeconds, "Seconds to run first, for particles and tweens");
    command.add_option("--clip", request.clip, "A clip to pose");
    command.add_option("--time", request.clipSeconds, "The second of the clip to pose");
    // Each `--resources` takes a single folder, so subjects that follow it are not swallowed;
    // repeat the option for more folders.
    command.add_option("--resources", arguments.extraResources, "A folder whose files hide the built ones")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
}

/// So that what a previewed component saves never reaches the player's own data.
class ScratchFolder {
public:
    ScratchFolder() : m_Path((std::filesystem::temp_directory_path() / "lumagala-preview-XXXXXX").string()) {
        if (mkdtemp(m_Path.data()) == nullptr) {
            throw std::runtime_error("Cannot make a temporary folder");
        }
    }
    // A copy would delete the folder while the other object still names it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

void WritePreview(Arguments arguments) {
    ParseValue(arguments.center, arguments.request.center);
    ParseValue(arguments.background, arguments.request.background);
    // Declared before the application and so destroyed after it: the folder still exists while the
    // application shuts down.
    const ScratchFolder data;

    AppOptions options;
    options.resourceFolders = arguments.extraResources;
    // The built folder goes first and the extra ones follow in the order given.
    options.resourceFolders.insert(options.resourceFolders.begin(), AppOptions::DefaultResourceFolder());
    options.dataFolder = data.Path();
    // "1024x768" becomes "1024,768", the comma form that the vector is parsed from.
    options.windowSize = Parsed<Vector2Int>(Strings::Replace(arguments.size, "x", ","));
    options.isHeadless = true;
    // The seed is fixed, so it does not make one run differ from the next.
    options.seed = 1;

    Application application(options, &RegisterGameTypes);
    RenderPreview(arguments.request).SavePng(arguments.output);
    fmt::print("{}: {} draw calls, {} triangles\n", arguments.output, Screen::Statistics().drawCalls,
               Screen::Statistics().triangles);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App command("Draws scenes and templates of the game into a picture.");
    Arguments arguments;
    // The options keep references to these fields, so the object has to outlive the parsing.
    DeclareOptions(command, arguments);
    // For `--help` or a bad option this macro returns from main with the parser's own exit code,
    // before anything is drawn.
    CLI11_PARSE(command, argc, argv);
    return Guarded("No preview", [&] { WritePreview(arguments); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
