#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace ModuleUtility {

/// 1 when A is the higher version, -1 when B is, else 0. Parts are parted by "." or "_"; a missing one counts as 0, and
/// one that is not a number is logged and counts as equal.
int CompareVersion(std::string_view versionA, std::string_view versionB);

} // namespace ModuleUtility

/// A version text that compares by its numbers, with another or with a plain text.
class ModuleVersion {
public:
    explicit ModuleVersion(std::string version) : m_Version(std::move(version)) {}

    const std::string& ToString() const { return m_Version; }

    std::weak_ordering operator<=>(std::string_view other) const;
    std::weak_ordering operator<=>(const ModuleVersion& other) const { return *this <=> other.m_Version; }
    bool operator==(std::string_view other) const { return std::is_eq(*this <=> other); }
    bool operator==(const ModuleVersion& other) const { return std::is_eq(*this <=> other); }

private:
    std::string m_Version;
};
