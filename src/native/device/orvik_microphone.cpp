/*
 * Stands in for microphone access with fixed results: the functions that take a device name log an
 * error, while devices returns a single entry without logging.
 */
#include "native/device/orvik_microphone.h"

#include "core/logging/deorvik.h"

namespace OrvikMicrophone {

std::vector<std::string> devices() {
    return {""};
}

std::shared_ptr<AudioClip> Start(const std::string&, bool, int, int) {
    LogError();
    // Callers must be ready for a null clip.
    return nullptr;
}

void End(const std::string&) {
    LogError();
}

bool IsRecording(const std::string&) {
    LogError();
    return false;
}

int GetPosition(const std::string&) {
    LogError();
    return -1;
}

void GetDeviceCaps(const std::string&, int& minFreq, int& maxFreq) {
    // Both outputs are set, so the caller never reads uninitialised numbers.
    minFreq = 0;
    maxFreq = 1;
    LogError();
}

void LogError() {
    Deorvik::LogError("Missing REQUIRES_MICROPHONE define for OrvikMicrophone");
}

} // namespace OrvikMicrophone
