#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// File contents by path within the resource folder.
using Outputs = std::map<std::string, std::string>;

/// One piece of work of the content build: an atlas, a sound, a copied file.
struct Job {
    /// The file, or file and line, that is blamed for a failure.
    std::string place;
    /// A digest of everything the outputs depend on, the recipe's version included.
    std::string key;
    std::function<Outputs()> build;
    /// Called before any job is built, if this one will be; lets jobs share a batch.
    std::function<void()> prepare = [] {};
    bool worthCaching = true;
};

/// What the sources ask for, and what is wrong with them.
struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> errors;
};
