/*
 * Runs the tool's two commands: one builds the content into a resource folder, the other draws a
 * contact sheet of some art as a PNG. main picks the command by its first word and the number of
 * arguments, and prints any exception as a plain message with a failing exit code. A command line
 * that fits neither prints the usage and returns a code of its own.
 */
#include "art/contact_sheet.h"
#include "jobs/content_build.h"
#include "support/files.h"
#include "support/text.h"

#include <fmt/core.h>

#include <span>

namespace {

constexpr std::string_view USAGE =
    "usage: lumagala-content build CONTENT_FOLDER RESOURCE_FOLDER\n"
    "       lumagala-content sheet SHEET.svg|FOLDER.atlas OUT.png [--zoom N] [--only NAME,...] [--background COLOUR]\n";
constexpr int EXIT_USAGE = 2;

int Usage() {
    fmt::print(stderr, "{}", USAGE);
    return EXIT_USAGE;
}

int Build(const Path& content, const Path& resources) {
    const BuildReport report = BuildContent(content, resources, Cache::DefaultFolder());
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    // Nothing is printed when everything was up to date.
    if (report.built + report.reused + report.removed > 0) {
        fmt::print("Content: {} built, {} from the cache, {} files removed\n", report.built, report.reused,
                   report.removed);
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Preview(const Path& source, const Path& picture, std::span<const std::string> arguments) {
    ContactSheetOptions options;
    // Options are read in pairs of name and value. An odd word at the end, such as "--zoom"
    // without its number, stays behind and leads to the usage text below.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        if (arguments[0] == "--zoom") {
            options.zoom = ParseNumber(arguments[1]);
        } else if (arguments[0] == "--only") {
            options.only = Split(arguments[1], ",");
        } else if (arguments[0] == "--background") {
            options.background = arguments[1];
        } else {
            return Usage();
        }
    }
    if (!arguments.empty()) {
        return Usage();
    }
    // Reached only when all options were understood, so a mistyped one leaves an existing picture
    // as it was.
    WriteFile(picture, DrawContactSheet(source, options).EncodePng());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "build") {
        return Build(arguments[1], arguments[2]);
    }
    if (arguments.size() >= 3 && arguments[0] == "sheet") {
        return Preview(arguments[1], arguments[2], std::span(arguments).subspan(3));
    }
    return Usage();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
