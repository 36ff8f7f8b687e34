/*
 * Small text helpers for trimming, splitting, strict number parsing and hashing, none of which
 * keeps any state.
 */
#include "support/text.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>
#include <cmath>

std::string Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab " the first kept character is at 1 and the last at 2, so 2 - 1 + 1 = 2 are copied.
    return std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // After the last separator the search gives `npos`, which the minimum turns into the end
        // of the text.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = Trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

double ParseNumber(std::string_view text) {
    // `from_chars` takes a minus sign but no plus.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    const char* last = digits.data() + digits.size();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // The end check refuses "12px", and the finite check "inf" and "nan", which `from_chars`
    // accepts.
    if (error != std::errc() || end != last || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
