/*
 * Remembers in a text file which files each job wrote, one line per job with the key first and
 * tabs between the fields. The manifest of the earlier build tells which jobs are intact, and the
 * current one deletes what only the earlier one lists.
 */
#include "jobs/manifest.h"

#include "support/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

// Adding "" and taking the parent drops a trailing slash, so "out" and "out/" both give
// "out.manifest". Otherwise "out/" would put it inside the folder.
Manifest::Manifest(const Path& resources)
    : m_Resources((resources / "").parent_path()), m_File(m_Resources.string() + ".manifest") {}

void Manifest::Load() {
    if (!fs::exists(m_File)) {
        return;
    }
    for (const std::string& line : Split(ReadFile(m_File), "\n")) {
        const std::vector<std::string> fields = Split(line, "\t");
        m_Files[fields.front()].assign(fields.begin() + 1, fields.end());
    }
}

void Manifest::Save() const {
    std::string text;
    for (const auto& [key, files] : m_Files) {
        text += fmt::format("{}\t{}\n", key, fmt::join(files, "\t"));
    }
    WriteFile(m_File, text);
}

std::vector<std::string> Manifest::IntactFiles(const std::string& key) const {
    const auto entry = m_Files.find(key);
    const auto exists = [this](const std::string& file) { return fs::exists(m_Resources / file); };
    // A job recorded without files gives an empty list too, so it also counts as outdated.
    if (entry == m_Files.end() || !std::ranges::all_of(entry->second, exists)) {
        return {};
    }
    return entry->second;
}

int Manifest::RemoveLeftovers(const Manifest& earlier) const {
    std::set<std::string> wanted;
    for (const auto& [key, files] : m_Files) {
        wanted.insert(files.begin(), files.end());
    }
    int removed = 0;
    for (const auto& [key, files] : earlier.m_Files) {
        for (const std::string& file : files) {
            if (!wanted.contains(file) && fs::remove(m_Resources / file)) {
                ++removed;
            }
        }
    }
    return removed;
}
