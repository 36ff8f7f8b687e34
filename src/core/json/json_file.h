#pragma once

#include "core/values/loose_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One configuration file in memory. Its getters do not convert: a value of another kind throws InvalidCastError.
/// For converting lookups, read `Values` through `HashtableExtensions::GetValue`.
class JSONFile {
public:
    static constexpr std::string_view HASH_KEY = ":hash";
    static constexpr std::string_view RESOURCES_FILE_PATH = "Configs/";

    /// The store's own copy when there is one, else the plain copy, else nothing.
    static std::optional<std::string> DefaultPathWithKey(std::string_view key, bool appendPlatform = true);
    static bool CheckResourcesFileExists(std::string_view path);

    /// Replaces numeric character references, such as "&#65;" and "&#x42;".
    static std::string DecodeChars(std::string_view text);
    static std::string DecodeHtmlChars(std::string_view text, bool hexadecimal);

    /// Changes an existing value at a path such as "a.b" or "list[0]", keeping its kind. It never creates keys.
    static void SetNestedValue(std::string_view keyPath, LooseTable& table, const Boxed& value);

    /// Reads a resource when the path begins with "Configs/", else a file on disk.
    void Initialize(std::string_view filePath);
    /// Text that is not a JSON object gives an empty table; ask `OrvikJson::lastDecodeSuccessful` why.
    void ParseFromString(std::string_view json);

    /// Never null.
    const TablePtr& Values() const;
    void SetValues(TablePtr values) { m_Values = std::move(values); }
    const std::string& FileKey() const { return m_FileKey; }
    void SetFileKey(std::string_view key) { m_FileKey = key; }

    std::string GetStringValue(std::string_view key, std::string_view defaultValue = {}) const;
    /// Truncates toward zero.
    int GetIntValue(std::string_view key, int defaultValue = 0) const;
    float GetFloatValue(std::string_view key, float defaultValue = 0.0f) const;
    double GetDoubleValue(std::string_view key, double defaultValue = 0.0) const;
    bool GetBoolValue(std::string_view key, bool defaultValue = false) const;
    Boxed GetObjectValue(std::string_view key, Boxed defaultValue = {}) const;
    std::vector<std::string> GetAllKeys() const;
    bool ContainsKey(std::string_view key) const;

    /// The hash that the file carries; nothing is computed.
    std::string GetHash() const;
    std::optional<std::string> ToJson(bool sortKeysAlphabetically = false) const;
    std::optional<std::string> JSONDataFromSwrve(std::string_view resourceVersion = {}) const;
    bool UpdateFromSwrve(std::string_view resourceVersion = {}) const;

private:
    void ParseData(std::string_view json);

    mutable TablePtr m_Values;
    std::string m_FileKey;
    std::string m_DataFilePath;
};
