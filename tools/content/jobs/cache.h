#pragma once

#include "jobs/job.h"
#include "support/files.h"

/// The outputs of jobs by their key, shared by all checkouts and build folders, also while they build at once.
class Cache {
public:
    explicit Cache(Path folder) : m_Folder(std::move(folder)) {}

    static Path DefaultFolder();

    bool Holds(const Job& job) const;
    /// Builds the job unless the cache holds it, or another process is about to put it there.
    Outputs Fetch(const Job& job) const;

private:
    void Store(const std::string& key, const Outputs& outputs) const;

    Path m_Folder;
};
