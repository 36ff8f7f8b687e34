#pragma once

#include "engine/base/ref.h"
#include "engine/platform/date_time.h"

#include <map>

class SaveManager;

/// What the save data remembers of the last answer of a time server. While there is no save manager, nothing is stored
/// and everything reads as its default.
class ServerTimeRecord {
public:
    DateTime UtcServerTime();
    void SetUtcServerTime(DateTime time);
    int SecondsSinceServerResponse();
    void SetSecondsSinceServerResponse(int seconds);

    /// Declares the keys secure, once for each save manager: the clock may well start before there is one.
    void EncryptKeys();

private:
    std::string Load(const std::string& key);
    void Save(const std::string& key, const std::string& value);

    Ref<SaveManager> m_SaveManager;
    /// The save manager applies a value some frames after it is given.
    std::map<std::string, std::string> m_Written;
};
