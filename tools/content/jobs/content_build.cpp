/*
 * Plans art, sound, films, copies and code lists, then brings the resource folder in line with
 * that plan. Run asks the earlier manifest which jobs still have all their files and leaves those
 * alone; the others are installed in parallel through the cache. Conclude gathers the errors,
 * settles files that several jobs made, deletes leftovers and saves the new manifest. The Progress
 * entries carry each job's state from step to step.
 */
#include "jobs/content_build.h"

#include "art/art_jobs.h"
#include "film/film_jobs.h"
#include "jobs/code_list_jobs.h"
#include "jobs/copy_jobs.h"
#include "jobs/manifest.h"
#include "sound/sound_jobs.h"
#include "support/parallel.h"
#include "support/source_error.h"

#include <fmt/core.h>

namespace {

// `files` begins with what the earlier manifest found intact. If that is nothing, Install fills
// it, and it stays empty when the job fails.
struct Progress {
    const Job* job = nullptr;
    bool wasCached = false;
    std::vector<std::string> files = {};
    std::vector<std::string> errors = {};
};

class ContentBuild {
public:
    ContentBuild(const Path& resources, const Path& cacheFolder)
        : m_Resources(resources), m_Cache(cacheFolder), m_Earlier(resources) {}

    BuildReport Run(const Plan& plan) {
        m_Report.errors = plan.errors;
        m_Earlier.Load();
        for (const Job& job : plan.jobs) {
            // Only the job's address is kept, so the plan must stay alive and unchanged until Run
            // returns.
            m_Progress.push_back({&job, false, m_Earlier.IntactFiles(job.key)});
        }
        BuildOutdated();
        Conclude();
        return m_Report;
    }

private:
    void BuildOutdated() {
        std::vector<Progress*> outdated;
        Manifest untouched(m_Resources);
        for (Progress& progress : m_Progress) {
            if (!progress.files.empty()) {
                untouched.Record(progress.job->key, progress.files);
                continue;
            }
            // These pointers stay valid because m_Progress no longer grows once Run has filled it.
            outdated.push_back(&progress);
            // A job that is not worth caching is never held, so it is prepared and counts as
            // built.
            progress.wasCached = m_Cache.Holds(*progress.job);
            if (!progress.wasCached) {
                progress.job->prepare();
            }
        }
        // Should the build be interrupted, no old key may vouch for a file that was being replaced.
        untouched.Save();
        // Each call writes only to the Progress it is given. The counters are shared, so they are
        // added up after the parallel part.
        ForEachInParallel(outdated.size(), [&](size_t index) { Install(*outdated[index]); });
        for (const Progress* progress : outdated) {
            if (progress->errors.empty()) {
                ++(progress->wasCached ? m_Report.reused : m_Report.built);
            }
        }
    }

    void Install(Progress& progress) const {
        const bool installed = Attempt(progress.job->place, progress.errors, [&] {
            for (const auto& [file, bytes] : m_Cache.Fetch(*progress.job)) {
                WriteFile(m_Resources / file, bytes);
                progress.files.push_back(file);
            }
        });
        if (!installed) {
            // A job that failed halfway must not claim the files it did write. With an empty list
            // the next build sees it as outdated and tries again.
            progress.files.clear();
        }
    }

    void Conclude() {
        std::map<std::string, std::vector<const Job*>> makers;
        for (const Progress& progress : m_Progress) {
            m_Report.errors.insert(m_Report.errors.end(), progress.errors.begin(), progress.errors.end());
            for (const std::string& file : progress.files) {
                makers[file].push_back(progress.job);
            }
        }
        Manifest current(m_Resources);
        for (const Progress& progress : m_Progress) {
            current.Record(progress.job->key, progress.files);
        }
        for (const auto& [file, jobs] : makers) {
            if (jobs.size() > 1) {
                // Jobs are listed in plan order, so the second maker is blamed and the first is
                // named as the other.
                const std::string reason = fmt::format("{} is also made by {}", file, jobs[0]->place);
                m_Report.errors.emplace_back(SourceError(jobs[1]->place, reason).what());
                // Nobody knows which of them wrote last, so whichever stays is installed again.
                std::filesystem::remove(m_Resources / file);
            }
        }
        // m_Earlier still holds the list loaded at the start, although BuildOutdated has since
        // replaced the manifest on disk.
        m_Report.removed = current.RemoveLeftovers(m_Earlier);
        current.Save();
    }

    Path m_Resources;
    Cache m_Cache;
    Manifest m_Earlier;
    std::vector<Progress> m_Progress;
    BuildReport m_Report;
};

} // namespace

BuildReport BuildContent(const Path& content, const Path& resources, const Path& cacheFolder) {
    Plan plan;
    PlanArt(content / "art", plan);
    PlanSound(content / "audio", plan);
    PlanFilms(content / "films", content / "art", plan);
    PlanCopies(content, plan);
    PlanCodeLists(content / "code_lists", plan);
    return ContentBuild(resources, cacheFolder).Run(plan);
}
