#pragma once

#include "core/values/ordered_map.h"

#include <filesystem>
#include <optional>
#include <string>

// What a plug-in asks of the exported Android project.

namespace Orvik::Builds::Android::Plugins {

struct Activity {
    std::string Name;
    /// All other attributes under their prefixed names; none when there is no other.
    std::optional<OrderedMap<std::string, std::string>> Attributes;
};

struct Service {
    std::string Name;
    std::optional<OrderedMap<std::string, std::string>> Attributes;
};

struct Provider {
    std::string Authorities;
    std::string Name;
};

struct Receiver {
    static constexpr int NO_PRIORITY = -1;

    /// The smallest priority first, and those without one last.
    bool operator<(const Receiver& other) const;

    std::string Name;
    int Priority = NO_PRIORITY;
    /// The permission that each action needs, if any.
    OrderedMap<std::string, std::optional<std::string>> IntentFilterActions;
};

struct MetaData {
    std::string Name;
    std::string DataValue;
};

struct ManifestPermission {
    std::string Name;
    std::optional<std::string> Label;
    std::optional<std::string> ProtectionLevel;
    std::optional<std::string> Node;
    std::optional<std::string> MaxSdkVersion;
};

struct Feature {
    std::string Name;
    std::string IsRequired;
};

struct TargetSdkVersion {
    int Value = 0;
};

struct ManifestRepository {
    /// Its line in the build script.
    std::string ToString() const;

    std::string Name;
};

struct ManifestDependency {
    /// Its line in the build script. Nothing is put between name and version: the name ends with its own separator.
    std::string ToString() const;

    std::string Name;
    std::string Version;
    std::string Configuration;
};

struct CompileFileDependency {
    /// Its line in the build script.
    std::string ToString() const;

    std::string Name;
    std::string Extension;
};

struct Library {
    std::filesystem::path PathName;
    std::optional<std::string> JarPath;
};

struct FileCopy {
    std::string FileName;
    std::string SourceFolder;
    std::string TargetFolder;
};

struct FileMove {
    std::string FileName;
    std::string SourceFolder;
    std::string TargetFolder;
};

struct FileRemove {
    std::string FileName;
    std::string TargetFolder;
};

struct FileInserts {
    std::string FileName;
    std::string Key;
    std::string Value;
    std::string SourceFolder;
};

struct ReplaceText {
    std::string FilePath;
    std::string OldValue;
    std::string NewValue;
};

} // namespace Orvik::Builds::Android::Plugins
