/*
 * Plans jobs that put files into the resource folder unchanged: two whole folder trees, and single
 * files that a list names. They bypass the cache, where a stored copy would take as much reading
 * as the source itself.
 */
#include "jobs/copy_jobs.h"

#include "support/source_error.h"
#include "support/text.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

Job CopyJob(const Path& source, const std::string& target) {
    // Size and time stand for the contents in the key, so planning need not read the file. A file
    // that is merely touched is copied again.
    const auto changed = fs::last_write_time(source).time_since_epoch().count();
    return {.place = source,
            .key = Digest(fmt::format("copy {} {} {} {}", source.string(), target, fs::file_size(source), changed)),
            .build = [=] { return Outputs{{target, ReadFile(source)}}; },
            .worthCaching = false};
}

void PlanFolder(const Path& folder, const Path& target, Plan& plan) {
    for (const Path& file : ListFiles(folder)) {
        // Subfolders are kept: "a/b.txt" below the shaders goes to "Shaders/a/b.txt".
        plan.jobs.push_back(CopyJob(file, target / file.lexically_relative(folder)));
    }
}

void PlanPackagedFiles(const Path& list, Plan& plan) {
    if (!fs::exists(list)) {
        return;
    }
    for (const std::string& line : Split(ReadFile(list), "\n")) {
        if (line.starts_with('#')) {
            continue;
        }
        // Tried line by line, so a bad line or a missing source is reported and the other lines
        // are still planned.
        Attempt(list, plan.errors, [&] {
            const std::vector<std::string> words = Split(line);
            if (words.size() != 2) {
                throw std::runtime_error(fmt::format("expected a resource file and its source: {}", line));
            }
            plan.jobs.push_back(CopyJob(words[1], words[0]));
        });
    }
}

} // namespace

void PlanCopies(const Path& content, Plan& plan) {
    PlanFolder(content / "resources", "", plan);
    PlanFolder(content / "shaders", "Shaders", plan);
    PlanPackagedFiles(content / "packaged.txt", plan);
}
