#pragma once

#include <string>
#include <string_view>

/// Small values that outlive a run. A key holds one kind; read as another kind it gives the default.
/// Changes start for the disk within a second, and are on it on pause and quit.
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

/// Starts writing any change now, beside the frames, so that waiting for the disk holds no frame. On pause and quit
/// every change is written at once.
void Flush();
/// Returns once the writes under way are on the disk, and with them a change that was due but waited for them.
/// Changes not yet due stay where they are.
void AwaitWrites();

} // namespace Preferences
