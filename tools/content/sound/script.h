#pragma once

#include "support/files.h"

#include <map>

struct ScriptLine {
    std::string place;
    std::string text;
};

/// The trimmed lines of a sound list or a voice script, without the blank ones and the `#` comments.
std::vector<ScriptLine> ReadScript(const Path& file);

/// The `name=value` words and bare flags of a line. Each is taken out as it is read, so that a misspelt one is found.
class Options {
public:
    Options() = default;
    explicit Options(const std::vector<std::string>& words);

    /// Takes the `name=value` words from the front of `words`.
    static Options TakeLeading(std::vector<std::string>& words);

    void Add(const std::string& word);

    bool TakeFlag(const std::string& name);
    std::string TakeText(const std::string& name, const std::string& fallback);
    double TakeNumber(const std::string& name, double fallback);
    std::map<std::string, std::string> TakeWithPrefix(std::string_view prefix);
    void ExpectNoMore() const;

private:
    std::map<std::string, std::string> m_Values;
};

/// Throws unless `path` stays within the resource folder.
void CheckResourcePath(const std::string& path);
