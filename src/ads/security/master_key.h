#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Orvik::Advertisements::Security {

/// Tells whether a service's shipped list of ad ids is the one its digest was made for.
class MasterKey {
public:
    struct Keys {
        static constexpr const char* IDs = "ids";
        static constexpr const char* HASH = "hash";
    };
    struct KeyInfo {
        std::vector<std::string> m_IDs;
        std::string m_Hash;
    };

    /// Reads the JSON file at that resource path; nothing for an empty path or a missing file.
    explicit MasterKey(const std::string& path);

    void Load(const std::string& salt);
    bool SecuritySignMatch() const;
    bool IsSupported() const { return m_LiveKeysInfo.has_value(); }
    std::span<const std::string> AppKeys() const;
    const std::optional<std::string>& ComputedHash() const { return m_ComputedHash; }

private:
    std::optional<KeyInfo> m_LiveKeysInfo;
    std::optional<std::string> m_ComputedHash;
};

class AdKeyEncryption {
public:
    /// The lower-case hexadecimal SHA-512 digest of the data followed by the salt, in UTF-8.
    static std::string SHA1HashStringForUTF8String(const std::string& salt, const std::string& data);
};

} // namespace Orvik::Advertisements::Security
