/*
 * Turns a script file into lines that know their place, and the words of a line into options that
 * are used up as they are read. The Take methods remove what they return, so ExpectNoMore has to
 * come last: what is left by then is a name that nobody asked for.
 */
#include "sound/script.h"

#include "support/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

std::vector<ScriptLine> ReadScript(const Path& file) {
    std::vector<ScriptLine> lines;
    std::istringstream stream(ReadFile(file));
    std::string line;
    // Skipped lines are counted too, so that the place matches the line number in an editor.
    for (int number = 1; std::getline(stream, line); ++number) {
        if (std::string text = Trim(line); !text.empty() && !text.starts_with('#')) {
            lines.push_back({fmt::format("{}:{}", file.string(), number), std::move(text)});
        }
    }
    return lines;
}

Options::Options(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        Add(word);
    }
}

Options Options::TakeLeading(std::vector<std::string>& words) {
    // In ABC `c=f` is two notes, so a name must hold a letter that is no note or rest.
    const auto isOption = [](const std::string& word) {
        const size_t nameEnd = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
        // `gain=2` passes, as its `i` comes before the equals sign. In `c=f` the first character
        // outside the note letters is the equals sign itself, so it stays a note.
        return nameEnd != std::string::npos && word[nameEnd] == '=' && word.find_first_not_of("abcdefgxz") < nameEnd;
    };
    const auto end = std::ranges::find_if_not(words, isOption);
    Options options({words.begin(), end});
    words.erase(words.begin(), end);
    return options;
}

void Options::Add(const std::string& word) {
    // A bare word gets an empty value. A name that is already there takes the new value, which
    // lets a line override its defaults.
    const size_t equals = word.find('=');
    m_Values[word.substr(0, equals)] = equals == std::string::npos ? "" : word.substr(equals + 1);
}

bool Options::TakeFlag(const std::string& name) {
    return m_Values.erase(name) > 0;
}

std::string Options::TakeText(const std::string& name, const std::string& fallback) {
    const auto option = m_Values.extract(name);
    return option ? option.mapped() : fallback;
}

double Options::TakeNumber(const std::string& name, double fallback) {
    const auto option = m_Values.extract(name);
    return option ? ParseNumber(option.mapped()) : fallback;
}

std::map<std::string, std::string> Options::TakeWithPrefix(std::string_view prefix) {
    std::map<std::string, std::string> taken = m_Values;
    std::erase_if(taken, [&](const auto& option) { return !option.first.starts_with(prefix); });
    std::erase_if(m_Values, [&](const auto& option) { return taken.contains(option.first); });
    return taken;
}

void Options::ExpectNoMore() const {
    if (!m_Values.empty()) {
        throw std::runtime_error(fmt::format("unknown option \"{}\"", m_Values.begin()->first));
    }
}

void CheckResourcePath(const std::string& path) {
    // Two dots are refused anywhere, even inside a name such as `a..b`.
    if (path.starts_with('/') || path.find("..") != std::string::npos) {
        throw std::runtime_error(fmt::format("\"{}\" is not a resource path", path));
    }
}
