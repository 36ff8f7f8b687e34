#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace PathHelper {

/// Empty parts change nothing; an absolute part replaces all before it.
std::string Combine(std::initializer_list<std::string_view> parts);

template <class... Parts>
std::string Combine(const Parts&... parts) {
    return Combine({std::string_view(parts)...});
}

} // namespace PathHelper

enum class ePlatformKind {
    Android,
    IPhonePlayer,
    MacEditor,
    MacPlayer,
    TvOS,
    WindowsEditor,
    WindowsPlayer,
    LinuxPlayer,
};

namespace PlatformDirectoryResolver {

/// The name of the folder that holds a platform's files.
std::string GetPlatformName(ePlatformKind platform);

} // namespace PlatformDirectoryResolver
