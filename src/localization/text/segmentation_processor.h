#pragma once

#include "localization/text/i_text_processor.h"

/// Turns the visible word-break marks that translators put into texts without spaces into invisible ones.
class SegmentationProcessor final : public ITextProcessor {
public:
    static constexpr std::string_view SPACE_CONTROL = "\u2420";
    static constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";

    bool IsSupported(const Locale& locale) const override;
    std::string Process(std::string_view value) const override;
};
