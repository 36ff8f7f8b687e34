#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A version of two to four numbers, which may be marked as the development head. Content writes its text form.
class SerializableVersion {
public:
    static constexpr std::string_view DEV_SUFFIX = "-dev";

    /// The text may have several parts, joined by "_" or "-"; the last that looks like a version is taken, and 0.0 when
    /// none reads. `ignoreSdkVersion` says that the first part is the version of a wrapped SDK.
    static SerializableVersion Parse(std::string_view value, bool ignoreSdkVersion = false);

    SerializableVersion() = default;
    explicit SerializableVersion(const std::vector<int>& numbers);

    const std::string& Value() const { return m_Value; }
    /// Empty when there is no version.
    std::vector<int> Numbers() const;
    bool IsDev() const { return m_IsDev; }
    void SetIsDev(bool isDev) { m_IsDev = isDev; }
    /// Known only right after `Parse`: it is not stored.
    const std::string& ReleaseVersion() const { return m_ReleaseVersion; }

    std::string ToString() const;

private:
    std::string m_Value;
    bool m_IsDev = false;
    std::string m_ReleaseVersion;
};

void ParseValue(std::string_view text, SerializableVersion& value);
