#pragma once

/// How the game names itself to stores and servers.
namespace AppInfo {

inline constexpr const char* NAME = "LumaGala";
inline constexpr const char* IDENTIFIER = "com.orvik.lumagala";
inline constexpr const char* VERSION = "1.0.0";
inline constexpr int VERSION_CODE = 1;

} // namespace AppInfo
