/*
 * Orders receivers and writes build script lines from the records.
 */
#include "build_tools/plugin_records.h"

#include <fmt/core.h>

#include <limits>

namespace Orvik::Builds::Android::Plugins {

bool Receiver::operator<(const Receiver& other) const {
    // Any negative priority ranks as the largest int, so 5, -1 and 0 sort as 0, 5, -1; negative
    // ones tie with each other.
    const auto rank = [](int priority) { return priority < 0 ? std::numeric_limits<int>::max() : priority; };
    return rank(Priority) < rank(other.Priority);
}

std::string ManifestRepository::ToString() const {
    return fmt::format("url '{}'", Name);
}

std::string ManifestDependency::ToString() const {
    return fmt::format("{} '{}{}'", Configuration, Name, Version);
}

std::string CompileFileDependency::ToString() const {
    return fmt::format("compile(name: '{}', ext:'{}')", Name, Extension);
}

} // namespace Orvik::Builds::Android::Plugins
