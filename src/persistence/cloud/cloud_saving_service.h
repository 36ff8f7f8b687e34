#pragma once

#include <string_view>

#include "engine/base/callback.h"

/// Hears of every local save, and keeps the declared keys in step with the account server.
class ICloudSaving {
public:
    virtual ~ICloudSaving() = default;

    virtual void Save(std::string_view key, int value, bool isEncrypted) = 0;
    virtual void Save(std::string_view key, float value, bool isEncrypted) = 0;
    virtual void Save(std::string_view key, std::string_view value, bool isEncrypted) = 0;
    virtual void ValidateUser(const Callback<bool>& onComplete) = 0;
};
