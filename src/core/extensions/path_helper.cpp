/*
 * Joins path parts by the platform's path rules and maps a platform to its folder name.
 */
#include "core/extensions/path_helper.h"

#include "engine/base/enum_names.h"

#include <filesystem>

std::string PathHelper::Combine(std::initializer_list<std::string_view> parts) {
    std::filesystem::path path;
    for (const std::string_view part : parts) {
        // Appending an empty part to a path would add a trailing separator.
        if (!part.empty()) {
            path /= part;
        }
    }
    return path.string();
}

std::string PlatformDirectoryResolver::GetPlatformName(ePlatformKind platform) {
    using enum ePlatformKind;
    constexpr std::pair<ePlatformKind, const char*> RUNTIME_PLATFORM_MAP[] = {
        {Android, "Android"}, {IPhonePlayer, "iOS"},      {MacEditor, "OSX"},         {MacPlayer, "OSX"},
        {TvOS, "tvOS"},       {WindowsEditor, "Windows"}, {WindowsPlayer, "Windows"},
    };
    for (const auto& [kind, name] : RUNTIME_PLATFORM_MAP) {
        if (kind == platform) {
            return name;
        }
    }
    // A platform that is not in the map, such as LinuxPlayer, uses its enumerator's name.
    return EnumName(platform);
}
