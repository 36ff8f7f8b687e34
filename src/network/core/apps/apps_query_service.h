#pragma once

#include <map>
#include <string>
#include <string_view>

/// The built-in table from the Android package id of each of the maker's other apps to its three-letter code.
namespace OrvikStudiosAndroidPackageIds {

/// The table itself: the network configuration lays its own entries over it.
std::map<std::string, std::string>& PackageIds();

} // namespace OrvikStudiosAndroidPackageIds

/// The installed package list as last read: package ids parted by commas, empty before the first read.
class AppsQueryInterop {
public:
    void ReadInstalledApps();
    [[nodiscard]] const std::string& InstalledApps() const { return m_InstalledApps; }
    /// This platform cannot tell.
    static bool CheckAppInstalled(std::string_view code) { return false; }

private:
    std::string m_InstalledApps;
};

/// Which of the maker's apps are on this device, as codes parted by commas.
class AppsQueryService {
public:
    /// Reads the installed packages and maps them with the built-in table.
    std::string GetListOfInstalledApps();
    /// Maps the list read last: each code once, in the order of first appearance; no match gives empty text.
    [[nodiscard]] std::string QuerySchemeToAppAcronym(const std::map<std::string, std::string>& packageMap) const;
    static bool CheckAppInstalled(std::string_view code) { return AppsQueryInterop::CheckAppInstalled(code); }

private:
    AppsQueryInterop m_Interop;
};

namespace AppFilter {

/// Whether the code is a whole entry of the player's installed list.
bool IsAppInstalled(std::string_view code);

} // namespace AppFilter
