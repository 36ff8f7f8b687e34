#pragma once

#include "support/files.h"

#include <map>

/// Which files of a resource folder each job wrote. It is kept beside the folder, where the game never lists it.
class Manifest {
public:
    explicit Manifest(const Path& resources);

    void Load();
    void Save() const;

    /// The job's files; none if it is unknown or one of them has gone.
    std::vector<std::string> IntactFiles(const std::string& key) const;
    void Record(const std::string& key, std::vector<std::string> files) { m_Files[key] = std::move(files); }
    /// Deletes the files that only `earlier` lists, and counts them.
    int RemoveLeftovers(const Manifest& earlier) const;

private:
    Path m_Resources;
    Path m_File;
    std::map<std::string, std::vector<std::string>> m_Files;
};
