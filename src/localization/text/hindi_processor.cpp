/*
 * Turns Unicode Devanagari into the glyph codes of a typewriter font and, in Revert, back again.
 * Process hides the braces, sets the quotation marks, unifies the nukta letters, moves the short i
 * and the half r to where they are drawn, and only then applies the table. That order matters,
 * since the moves search for Devanagari code points, which the table replaces. The glyphs set
 * before the table already carry the font's offset. The braces come back last.
 */
#include "localization/text/hindi_processor.h"

#include "engine/base/unicode.h"
#include "localization/text/remington_table.h"

#include <algorithm>

namespace {

using Text = std::u32string;

// Quotation marks go straight to their glyph codes: '^' is 0x5E, so this one is 0xD05E.
constexpr char32_t SINGLE_QUOTE_OPEN = U'^' + HindiProcessor::OFFSET;
constexpr char32_t SINGLE_QUOTE_CLOSE = U'*' + HindiProcessor::OFFSET;
constexpr char32_t DOUBLE_QUOTE_OPEN = U'Þ' + HindiProcessor::OFFSET;
constexpr char32_t DOUBLE_QUOTE_CLOSE = U'ß' + HindiProcessor::OFFSET;
/// The glyph of the short i.
constexpr char32_t LOWERCASE_F = U'f' + HindiProcessor::OFFSET;
/// The glyph of the half r.
constexpr char32_t UPPERCASE_Z = U'Z' + HindiProcessor::OFFSET;

// Revert tries the lengths from this down to 1, so a pair with a longer legacy spelling would be
// left out.
constexpr size_t LONGEST_LEGACY_SEQUENCE = 3;
constexpr char32_t NUKTA = U'\u093C';
constexpr char32_t SHORT_I = U'\u093F';
constexpr char32_t VIRAMA = U'\u094D';
constexpr std::u32string_view HALF_R = U"\u0930\u094D";
constexpr std::u32string_view VOWEL_SIGNS =
    U"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";

/// Each letter with a nukta, and the one way in which the table spells it.
constexpr std::pair<std::u32string_view, std::u32string_view> NUKTA_LETTERS[] = {
    {U"\u0958", U"\u0915\u093C"}, {U"\u0959", U"\u0916\u093C"}, {U"\u095A", U"\u0917\u093C"},
    {U"\u095B", U"\u091C\u093C"}, {U"\u095C", U"\u0921\u093C"}, {U"\u095D", U"\u0922\u093C"},
    {U"\u0929", U"\u0928\u093C"}, {U"\u095E", U"\u092B\u093C"}, {U"\u095F", U"\u092F\u093C"},
    {U"\u0930\u093C", U"\u0931"},
};

void Replace(Text& text, std::u32string_view from, std::u32string_view to) {
    // Goes on behind the inserted text, so a replacement that contains what it replaces cannot
    // loop forever.
    for (size_t at = text.find(from); at != Text::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

Text Shift(std::u32string_view legacy) {
    Text shifted(legacy);
    for (char32_t& character : shifted) {
        character += HindiProcessor::OFFSET;
    }
    return shifted;
}

Text ReplaceFormatSpecifiers(std::string_view value) {
    Text text = Unicode::FromUtf8(value);
    // Two control characters stand in for the braces, so that no pair of the table meets a brace.
    // A text must not contain them itself, as they would come back as braces.
    std::ranges::replace(text, U'{', U'\0');
    std::ranges::replace(text, U'}', U'\a');
    return text;
}

std::string RestoreFormatSpecifiers(Text text) {
    std::ranges::replace(text, U'\0', U'{');
    std::ranges::replace(text, U'\a', U'}');
    return Unicode::ToUtf8(text);
}

void ReplaceQuotationMarks(Text& text, char32_t quotationMark, char32_t openingMark, char32_t closingMark) {
    // Only the count decides: the first mark opens, the second closes, the third opens again.
    bool isOpen = false;
    for (char32_t& character : text) {
        if (character == quotationMark) {
            character = isOpen ? closingMark : openingMark;
            isOpen = !isOpen;
        }
    }
}

/// Where the consonant that ends before `end` starts.
size_t ConsonantStart(const Text& text, size_t end) {
    // A nukta is a character of its own behind its consonant, so both are stepped over: with end
    // at 2 and a nukta at 1, the start is 0.
    return end >= 2 && text[end - 1] == NUKTA ? end - 2 : end - 1;
}

/// The short i is typed after its cluster of consonants but drawn before it.
void ReplaceChhotiEeKiMatra(Text& text) {
    // Starts at 1 because the sign needs a consonant before it. In sa, virama, tha, short i the
    // sign is at 3 and its consonant at 2; the virama at 1 ties on the consonant at 0, so the
    // glyph goes to 0.
    for (size_t sign = text.find(SHORT_I, 1); sign != Text::npos; sign = text.find(SHORT_I, sign + 1)) {
        size_t cluster = ConsonantStart(text, sign);
        while (cluster >= 2 && text[cluster - 1] == VIRAMA) {
            cluster = ConsonantStart(text, cluster - 1);
        }
        // One character leaves and one comes in, so the search can go on from the same position.
        text.erase(sign, 1).insert(cluster, 1, LOWERCASE_F);
    }
}

/// The half r is typed before the next consonant but drawn after it and its signs.
void ReplaceHalfR(Text& text) {
    for (size_t halfR = text.find(HALF_R); halfR != Text::npos && halfR > 0; halfR = text.find(HALF_R)) {
        // The + 1 steps over the next consonant. In sha, half r, ma, long aa the half r is at 1,
        // the search starts at 4 and meets only signs, so the group ends at 5, behind the aa.
        const size_t groupEnd = std::min(text.find_first_not_of(VOWEL_SIGNS, halfR + HALF_R.size() + 1), text.size());
        // Inserts before erasing, because groupEnd was counted with the half r still in place.
        text.insert(groupEnd, 1, UPPERCASE_Z).erase(halfR, HALF_R.size());
    }
}

} // namespace

bool HindiProcessor::IsSupported(const Locale& locale) const {
    return locale.GetLanguage().Alpha2 == LanguageCodes::ISO6391::Alpha2::HI;
}

std::string HindiProcessor::Process(std::string_view value) const {
    Text text = ReplaceFormatSpecifiers(value);
    ReplaceQuotationMarks(text, U'\'', SINGLE_QUOTE_OPEN, SINGLE_QUOTE_CLOSE);
    ReplaceQuotationMarks(text, U'"', DOUBLE_QUOTE_OPEN, DOUBLE_QUOTE_CLOSE);
    // Afterwards U+095C and the pair U+0921 U+093C are the same text, so one entry in the table
    // serves both.
    for (const auto& [letter, spelling] : NUKTA_LETTERS) {
        Replace(text, letter, spelling);
    }
    ReplaceChhotiEeKiMatra(text);
    ReplaceHalfR(text);
    // Pairs apply in table order, so a sequence has to come before any pair that matches a part of
    // it.
    for (const RemingtonPair& pair : REMINGTON_TABLE) {
        Replace(text, pair.unicode, Shift(pair.legacy));
    }
    return RestoreFormatSpecifiers(text);
}

std::string HindiProcessor::Revert(std::string_view value) const {
    Text text = ReplaceFormatSpecifiers(value);
    // Longest first: the keys of a half form begin those of its full form.
    for (size_t length = LONGEST_LEGACY_SEQUENCE; length > 0; --length) {
        for (const RemingtonPair& pair : REMINGTON_TABLE) {
            // Among pairs with the same legacy spelling the first in the table wins, as it leaves
            // nothing for the others.
            if (pair.legacy.size() == length) {
                Replace(text, Shift(pair.legacy), pair.unicode);
            }
        }
    }
    Replace(text, U"  ", U"");
    return RestoreFormatSpecifiers(text);
}
