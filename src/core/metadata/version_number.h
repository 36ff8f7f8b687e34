#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Two to four numbers parted by points. A missing number is lower than 0, so "1.0" comes before "1.0.0".
class VersionNumber {
public:
    static std::optional<VersionNumber> Parse(std::string_view text);

    std::string ToString() const;

    auto operator<=>(const VersionNumber&) const = default;

private:
    std::vector<int> m_Numbers = {0, 0};
};
