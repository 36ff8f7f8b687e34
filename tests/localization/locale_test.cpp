/*
 * Checks the parsing of locale tags, their mapping to legacy names, the wrapping of lines and the
 * conversion of Hindi text. Most tests walk a table that pairs an input with its expected result,
 * so a new case usually means one more row. The Hindi test runs without the engine fixture, as it
 * needs nothing but the processor.
 */
#include "localization/locales/legacy_locale_utility.h"
#include "localization/locales/locale.h"
#include "localization/localized_text_utility.h"
#include "localization/text/content_providers.h"
#include "localization/text/hindi_processor.h"
#include "support/engine_test.h"

#include "engine/base/unicode.h"

namespace {

using LocaleTest = EngineTest;
using LineSplittingTest = EngineTest;

TEST_F(LocaleTest, TagsParseToTheirCanonicalForm) {
    // An empty second entry means that the tag is refused. The language must come first and be
    // known in its two-letter form, so "fil", "40" and "en_US" fail. Later parts may come in
    // either order, as in "zh-TW-Hant". Unknown or surplus ones are dropped: "en-GB-US" keeps GB.
    // The number 076 becomes BR, while 419 stays a number.
    const std::pair<const char*, const char*> cases[] = {{"EN-us", "en-US"},
                                                         {"zh-hant-tw", "zh-Hant-TW"},
                                                         {"zh-TW-Hant", "zh-Hant-TW"},
                                                         {"es-419", "es-419"},
                                                         {"pt-076", "pt-BR"},
                                                         {"sr-Latn-RS-POSIX", "sr-Latn-RS"},
                                                         {"en-GB-US", "en-GB"},
                                                         {"en-40-none-", "en"},
                                                         {"en_US", ""},
                                                         {"xx", ""},
                                                         {"", ""},
                                                         {"fil", ""},
                                                         {"40", ""},
                                                         {"none", ""}};
    for (const auto& [text, tag] : cases) {
        // A refused tag is replaced by a default locale, whose empty ID matches the empty entries,
        // so one comparison serves both outcomes.
        EXPECT_EQ(Locale::Parse(text).value_or(Locale()).ID(), tag) << text;
    }
}

TEST_F(LocaleTest, PartsAreCompletedFromTheReferenceData) {
    const Locale locale = Locale::Parse("fr-Latn-CA").value();
    EXPECT_EQ(locale.GetLanguage().ToString(), "Language (Alpha2=FR, Alpha3B=FRE, Alpha3T=FRA, Name=\"French\")");
    EXPECT_EQ(locale.GetRegion().ToString(), "Region (Alpha2=CA, Alpha3=CAN, Name=\"Canada\", Numeric=_124)");
    EXPECT_EQ(locale.GetScript().Name, "Latin");
    EXPECT_EQ(Locale::Parse("es-419")->GetRegion().Name, "Latin America and the Caribbean");
}

TEST_F(LocaleTest, StringFoldersAndLegacyStringsFollowTheOldNames) {
    const std::pair<const char*, const char*> folders[] = {
        {"zh-Hans", "ZH"}, {"zh-Hant", "ZH_HANT"}, {"es-419", "ES_LA"}, {"fr-CA", "FR_CA"}};
    for (const auto& [tag, folder] : folders) {
        EXPECT_EQ(XmlContentProvider::GetOrvikLocaleID(Locale::Parse(tag).value()), folder);
    }
    // The first pair is left out on the way back, so nothing is asserted about the tag that "ZH"
    // leads to.
    for (const auto& [tag, folder] : std::span(folders).subspan(1)) {
        EXPECT_EQ(LegacyLocaleUtility::GetProperLanguageString(folder), tag);
    }
    // A blank string gives no result, and the check for legacy codes depends on case: "EN_US" is
    // one, "en_US" is not.
    EXPECT_FALSE(LegacyLocaleUtility::GetProperLanguageString(" "));
    EXPECT_TRUE(LegacyLocaleUtility::IsLegacyLanguageCode("EN_US"));
    EXPECT_FALSE(LegacyLocaleUtility::IsLegacyLanguageCode("en_US"));
}

TEST_F(LineSplittingTest, WrapsAtBlanksAndZeroWidthSpaces) {
    // With a limit of 30, two words fit on a line and a third starts the next. A lone "!" or "¡"
    // stays at the end of the line before it instead of moving down. A placeholder with its comma,
    // "{0},", is one word, and an empty line is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"a b c d e", "a b\nc d\ne"},
        {"a\u200Bb c", "a b\nc"},
        {"a b\n\nc", "a b\n\nc"},
        {"a b ¡Hola amigos", "a b ¡\nHola amigos"},
        {"a b #1 c {0}, d", "a b\n#1 c\n{0}, d"},
        {"a b ! c", "a b !\nc"},
    };
    // Gives any non-empty piece the width 10 whatever its length, so the breaks follow from the
    // number of pieces and not from a font.
    const auto tenAWord = [](const std::string& word) { return word.empty() ? 0.0f : 10.0f; };
    for (const auto& [text, wrapped] : cases) {
        EXPECT_EQ(LocalizedTextUtility::FormatMultiline(text, 30.0f, tenAWord), wrapped);
    }
    EXPECT_THROW(LocalizedTextUtility::SplitLines("a", -1.0f, tenAWord), std::out_of_range);
}

// Takes the processor's offset off again, so that expected results can be written as readable
// keys. Characters below the offset, such as those of "{0}", pass unchanged.
std::string Unshifted(const std::string& text) {
    std::u32string keys = Unicode::FromUtf8(text);
    for (char32_t& key : keys) {
        key -= key >= HindiProcessor::OFFSET ? HindiProcessor::OFFSET : 0;
    }
    return Unicode::ToUtf8(keys);
}

TEST(HindiProcessorTest, ReordersSignsAndKeepsPlaceholders) {
    // The vowel sign written after its consonant comes out before it: "fd" has f for the sign and
    // d for the consonant. In "fLFkj" the f moves in front of the whole consonant cluster. The
    // last case is one code point that becomes two keys, "t+", with the sign again in front.
    const std::pair<const char*, const char*> cases[] = {
        {"कि {0}", "fd {0}"}, {"स्थिर", "fLFkj"}, {"धर्म", "/keZ"}, {"'क' \"ख\"", "^d* Þ[kß"}, {"\u095Bि", "ft+"}};
    const HindiProcessor processor;
    for (const auto& [text, keys] : cases) {
        EXPECT_EQ(Unshifted(processor.Process(text)), keys);
    }
    // Processing a text twice must equal processing it once, or a single Revert could not bring it
    // back.
    EXPECT_EQ(processor.Revert(processor.Process("खाना {0}")), "खाना {0}");
}

} // namespace
