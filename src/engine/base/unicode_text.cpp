/*
 * Puts ICU's collation, normalization, case mapping and charset conversion behind UTF-8 strings.
 * Compare collates the UTF-8 directly, while the other functions go through ICU's UTF-16 string.
 * Check turns a failed ICU status into an exception, but an unknown character set gives an empty
 * optional instead.
 */
#include "engine/base/unicode_text.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <memory>
#include <stdexcept>

namespace UnicodeText {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

void Check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Unicode data is unusable: ") + u_errorName(status));
    }
}

std::unique_ptr<const icu::Collator> MakeRootCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<const icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    Check(status);
    return collator;
}

bool IsKnown(const std::string& charset) {
    UErrorCode status = U_ZERO_ERROR;
    return !charset.empty() && ucnv_countAliases(charset.c_str(), &status) > 0;
}

} // namespace

int Compare(std::string_view a, std::string_view b) {
    // Built on the first call and kept for later ones. If building throws, the static stays unset
    // and the next call tries again.
    static const auto COLLATOR = MakeRootCollator();
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order = COLLATOR->compareUTF8(a, b, status);
    Check(status);
    return order;
}

std::string Normalize(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be deleted. NFC composes: an e followed by a
    // combining acute accent becomes the single character é.
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    Check(status);
    return ToUtf8(normalizer->normalize(FromUtf8(text), status));
}

std::string FoldCase(std::string_view text) {
    // Full folding can change the length: ß becomes ss, so "Straße" and "STRASSE" fold to the same
    // text.
    return ToUtf8(FromUtf8(text).foldCase());
}

std::string Capitalize(std::string_view text, char32_t delimiter) {
    const icu::UnicodeString source = FromUtf8(text);
    const auto mark = static_cast<UChar32>(delimiter);
    icu::UnicodeString result;
    UChar32 previous = mark;
    // Steps by whole characters, so one that takes two UTF-16 units is not cut in half.
    for (int i = 0; i < source.length(); i = source.moveIndex32(i, 1)) {
        const UChar32 character = source.char32At(i);
        // A delimiter never opens a word after another one, so with '-' the text "aB--cD" becomes
        // "Ab--Cd": the c still follows a delimiter.
        const bool opensWord = i == 0 || (previous == mark && character != mark);
        previous = opensWord ? u_toupper(character) : u_tolower(character);
        result.append(previous);
    }
    return ToUtf8(result);
}

std::optional<std::string> Decode(std::string_view bytes, const std::string& charset) {
    if (!IsKnown(charset)) {
        return std::nullopt;
    }
    return ToUtf8(icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), charset.c_str()));
}

std::optional<std::string> Encode(std::string_view text, const std::string& charset) {
    if (!IsKnown(charset)) {
        return std::nullopt;
    }
    const icu::UnicodeString source = FromUtf8(text);
    // Without a buffer `extract` only counts the bytes. The second call then fills a string of
    // exactly that size, with no terminator.
    std::string bytes(source.extract(0, source.length(), nullptr, 0, charset.c_str()), '\0');
    source.extract(0, source.length(), bytes.data(), bytes.size(), charset.c_str());
    return bytes;
}

} // namespace UnicodeText
