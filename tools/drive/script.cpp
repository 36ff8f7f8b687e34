/*
 * Reads script text into one flat list of lines. Parse splits each line into words and fills in
 * the file's arguments, then either appends the line or lets Include open the named file and call
 * Parse again on the same list. Included lines therefore stand exactly where their include stood.
 * Any Failure ends the whole reading.
 */
#include "drive/script.h"

#include "engine/base/strings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace Drive {
namespace {

// The outermost file has depth 0, so sixteen nested includes are read and a seventeenth fails.
// This is what stops a file that includes itself.
constexpr int MAX_INCLUDE_DEPTH = 16;

/// One file being read, with what the line that included it passed along.
struct Source {
    std::string name;
    std::filesystem::path folder;
    std::vector<std::string> arguments;
    std::string includedFrom;
    int depth = 0;
};

// Double quotes keep spaces inside one word, and `#` opens a comment only where a word would
// begin. So `tap "Big Button" # now` gives two words, and `a#b` stays whole.
std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    std::string word;
    while (stream >> std::ws && stream.peek() != '#' && stream >> std::quoted(word)) {
        words.push_back(word);
    }
    return words;
}

// The words are split before this runs, so an argument that contains spaces stays within its one
// word.
void FillInArguments(std::string& word, const std::vector<std::string>& arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        word = Strings::Replace(word, fmt::format("${}", index + 1), arguments[index]);
    }
}

void Parse(std::istream& stream, const Source& source, Script& script);

void Include(const Line& line, const Source& parent, Script& script) {
    if (line.words.size() < 2) {
        throw Failure(fmt::format("{}: include needs a file", line.origin));
    }
    if (parent.depth == MAX_INCLUDE_DEPTH) {
        throw Failure(fmt::format("{}: the includes go round in a circle", line.origin));
    }
    const std::filesystem::path file = parent.folder / line.words[1];
    std::ifstream stream(file);
    if (!stream) {
        throw Failure(fmt::format("{}: cannot read {}", line.origin, file.string()));
    }
    // The words after the file name become its `$1`, `$2`... The origin of the including line
    // already holds its own chain, so a nested line reads like "c:2, from b:3, from a:7".
    const Source source{.name = file.string(),
                        .folder = file.parent_path(),
                        .arguments = {line.words.begin() + 2, line.words.end()},
                        .includedFrom = ", from " + line.origin,
                        .depth = parent.depth + 1};
    Parse(stream, source, script);
}

/// A file named by a command that runs later is sought from where the naming line stands.
void AnchorLaterIncludes(std::vector<std::string>& words, const std::filesystem::path& folder) {
    // The search covers the whole line, as the include may follow other words. An absolute file
    // name replaces the folder when the two are joined, so it keeps its place.
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (*word == "include" && std::next(word) != words.end()) {
            *std::next(word) = (folder / *std::next(word)).lexically_normal().string();
        }
    }
}

void Parse(std::istream& stream, const Source& source, Script& script) {
    std::string text;
    // Blank and comment lines are counted too, so the number agrees with what an editor shows.
    for (int number = 1; std::getline(stream, text); ++number) {
        Line line{fmt::format("{}:{}{}", source.name, number, source.includedFrom), SplitWords(text)};
        if (line.words.empty()) {
            continue;
        }
        for (std::string& word : line.words) {
            FillInArguments(word, source.arguments);
        }
        // A file named by something remembered is only known when the line runs.
        if (line.words.front() == "include" &&
            !(line.words.size() > 1 && line.words[1].find("${") != std::string::npos)) {
            Include(line, source, script);
        } else {
            AnchorLaterIncludes(line.words, source.folder);
            script.push_back(std::move(line));
        }
    }
}

} // namespace

std::string Line::Text() const {
    return fmt::format("{}", fmt::join(words, " "));
}

Script ParseScript(std::istream& source, const std::string& name, const std::filesystem::path& folder) {
    Script script;
    Parse(source, {.name = name, .folder = folder, .arguments = {}, .includedFrom = {}}, script);
    return script;
}

Script ReadScript(const std::filesystem::path& file, const std::vector<std::string>& arguments) {
    std::ifstream stream(file);
    if (!stream) {
        throw Failure(fmt::format("cannot read {}", file.string()));
    }
    Script script;
    Parse(stream, {.name = file.string(), .folder = file.parent_path(), .arguments = arguments, .includedFrom = {}},
          script);
    return script;
}

} // namespace Drive
