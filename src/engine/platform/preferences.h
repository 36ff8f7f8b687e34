#pragma once

#include <string>
#include <string_view>

/// Small values that outlive a run. A key holds one kind; read as another kind it gives the default.
/// Changes reach the disk within a second, and on pause and quit.
namespace Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Starts writing any change now, beside the frames: it is on the disk within a quarter of a second of the game's
/// time, and at once on pause and quit.
void Flush();

} // namespace Preferences
