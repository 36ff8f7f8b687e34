#pragma once

#include <memory>
#include <string>
#include <vector>

class AudioClip;

/// This wrapper is built without microphone support, and says so whenever it is used. The game's own microphone code
/// is in audio/.
namespace OrvikMicrophone {

std::vector<std::string> devices();
std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
void End(const std::string& deviceName);
bool IsRecording(const std::string& deviceName);
int GetPosition(const std::string& deviceName);
void GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq);
void LogError();

} // namespace OrvikMicrophone
