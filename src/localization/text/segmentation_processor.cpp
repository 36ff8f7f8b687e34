/*
 * Swaps U+2420 marks for zero-width spaces in Japanese, Korean, Thai and Chinese texts, so that a
 * line can break there.
 */
#include "localization/text/segmentation_processor.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <array>

bool SegmentationProcessor::IsSupported(const Locale& locale) const {
    using LanguageCodes::ISO6391::Alpha2;
    constexpr std::array SUPPORTED_LANGUAGES = {Alpha2::JA, Alpha2::KO, Alpha2::TH, Alpha2::ZH};
    // Only the language is compared; script and region play no part.
    return std::ranges::count(SUPPORTED_LANGUAGES, locale.GetLanguage().Alpha2) > 0;
}

std::string SegmentationProcessor::Process(std::string_view value) const {
    return Strings::Replace(value, SPACE_CONTROL, ZERO_WIDTH_SPACE);
}
