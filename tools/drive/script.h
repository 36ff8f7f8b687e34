#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace Drive {

/// A line that cannot be read, or that asks for something that did not come true.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Line {
    /// "file:number", followed by the lines that included the file.
    std::string origin;
    std::vector<std::string> words;

    std::string Text() const;
};

using Script = std::vector<Line>;

/// Splits lines into words, drops comments and expands `include` lines, whose files are sought from `folder`. An
/// `include` inside another command, as in `if C then include FILE`, or of a file named by something remembered, is
/// read when it runs; its file is then sought from the folder of the line that names it.
Script ParseScript(std::istream& source, const std::string& name, const std::filesystem::path& folder);
/// `arguments` stand for the file's `$1`, `$2`...
Script ReadScript(const std::filesystem::path& file, const std::vector<std::string>& arguments = {});

} // namespace Drive
