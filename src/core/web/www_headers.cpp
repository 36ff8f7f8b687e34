#include "core/web/www_headers.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <stdexcept>

namespace WWWHeaders {
namespace {

constexpr std::string_view FORBIDDEN_KEYS[] = {"Accept-Charset",
                                               "Accept-Encoding",
                                               "Access-Control-Request-Headers",
                                               "Access-Control-Request-Method",
                                               "Connection",
                                               "Content-Length",
                                               "Cookie",
                                               "Cookie2",
                                               "Date",
                                               "DNT",
                                               "Expect",
                                               "Host",
                                               "Keep-Alive",
                                               "Origin",
                                               "Referer",
                                               "TE",
                                               "Trailer",
                                               "Transfer-Encoding",
                                               "Upgrade",
                                               "User-Agent",
                                               "Via"};
constexpr std::string_view FORBIDDEN_PREFIXES[] = {"Sec-", "Proxy-"};

bool IsForbidden(std::string_view key) {
    const auto isKey = [key](std::string_view name) { return Strings::EqualsIgnoringCase(key, name); };
    const auto opensKey = [key](std::string_view prefix) {
        return Strings::EqualsIgnoringCase(key.substr(0, prefix.size()), prefix);
    };
    return std::ranges::any_of(FORBIDDEN_KEYS, isKey) || std::ranges::any_of(FORBIDDEN_PREFIXES, opensKey);
}

bool IsControl(char character) {
    return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}

void CheckCharacters(const std::string& key, const std::string& value) {
    // A colon would end the name early, and so could smuggle a forbidden one through.
    if (std::ranges::any_of(key + value, IsControl) || key.find_first_of(" :") != std::string::npos) {
        throw std::invalid_argument("Cannot include control characters in a HTTP header, either as key or value.");
    }
}

} // namespace

HttpHeaders Sendable(const HttpHeaders& headers) {
    OrderedMap<std::string, std::string> kept;
    for (const auto& [key, value] : headers) {
        CheckCharacters(key, value);
        if (!IsForbidden(key)) {
            kept.insert_or_assign(key, value);
        }
    }
    return {kept.begin(), kept.end()};
}

void CheckSecurityOnHeaders(const HttpHeaders& headers) {
    for (const auto& [key, value] : headers) {
        if (IsForbidden(key)) {
            throw std::invalid_argument("Cannot overwrite header: " + key);
        }
        CheckCharacters(key, value);
    }
}

Table ParseHTTPHeaderString(std::string_view input) {
    constexpr std::string_view SEPARATOR = ": ";
    Table table;
    const std::vector<std::string> lines = Strings::Split(Strings::Replace(input, "\r\n", "\n"), '\n');
    for (const std::string& line : lines) {
        if (&line == lines.data() && line.starts_with("HTTP")) {
            table["STATUS"] = line;
        } else if (const size_t end = line.find(SEPARATOR); end != std::string::npos) {
            table[Strings::ToUpper(line.substr(0, end))] = line.substr(end + SEPARATOR.size());
        }
    }
    return table;
}

std::string CharsetOf(std::string_view contentType) {
    const size_t equals = contentType.find('=', Strings::ToLower(contentType).find("charset"));
    if (equals == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = contentType.substr(equals + 1);
    std::string name(rest.substr(0, rest.find(';')));
    std::erase_if(name, [](char character) { return character == '"' || character == '\''; });
    return std::string(Strings::Trim(name));
}

} // namespace WWWHeaders
