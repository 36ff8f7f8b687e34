#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Fields;

/// One named table of saved values, as declared in content, queued for upload or exchanged with the account server.
struct TableKey {
    static constexpr char WILDCARD_CHARACTER = '*';

    struct KeyValue {
        enum class eType { INT, FLOAT, STRING };

        void Describe(Fields& fields);

        /// None for a type that the server did not know.
        std::optional<eType> ParsedType() const;
        /// Whether `value` would have to be uploaded.
        bool IsDifferent(const std::optional<std::string>& value) const;
        std::string ToString() const;

        /// A save key, or a pattern for save keys.
        std::string KeyName;
        std::string Type = "INT";
        /// Numbers too are held as text.
        std::optional<std::string> Value;
        bool IsEncrypted = false;
        /// Upload it even when it equals the last known value.
        bool ForceSend = false;
        /// A local change before the first read cancels that read.
        bool CancelRead = true;
        /// Nothing was saved under the key when the table was built.
        bool Undeclared = true;
        bool IsWildcard = false;
    };

    static bool IsWildcard(std::string_view keyName);
    /// "Cake*" matches what begins with "Cake", "*Cake" what ends with it, and "*Cake*" either.
    static bool IsKeyWildcardValid(std::string_view wildcard, std::string_view keyName);

    void Describe(Fields& fields);

    KeyValue* GetKeyValue(std::string_view keyName);
    const KeyValue* GetKeyValue(std::string_view keyName) const;
    bool ContainsKey(std::string_view key) const { return GetKeyValue(key) != nullptr; }
    /// The first pattern that matches.
    const KeyValue* GetWildcardKeyValue(std::string_view keyName) const;
    void RemoveKey(std::string_view keyName);
    std::string ToString() const;

    std::string TableName;
    std::vector<KeyValue> SaveKeys;
};
