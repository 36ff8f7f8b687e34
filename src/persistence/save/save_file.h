#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/values/boxed.h"

/// Values that are set in memory and written to one file all together.
class ISaveFile {
public:
    virtual ~ISaveFile() = default;

    virtual const std::filesystem::path& FilePath() const = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;

    virtual void Load() = 0;
    virtual float Load(std::string_view key, float defaultValue) const = 0;
    virtual int Load(std::string_view key, int defaultValue) const = 0;
    virtual std::string Load(std::string_view key, std::string_view defaultValue) const = 0;

    virtual void Remove(std::string_view key) = 0;
    virtual bool Save() = 0;
    /// Makes what is in memory ready to be written, and gives the bytes that `Save` would write.
    virtual std::string Seal() = 0;
    virtual void Save(std::string_view key, const Boxed& value) = 0;
};
