#pragma once

#include "localization/text/i_text_processor.h"

/// Re-encodes Devanagari for a font in the Remington typewriter layout. Placeholders such as "{0}" come through whole.
class HindiProcessor final : public ITextProcessor {
public:
    /// The font has each glyph at its legacy code plus this.
    static constexpr char32_t OFFSET = 0xD000;

    bool IsSupported(const Locale& locale) const override;
    std::string Process(std::string_view value) const override;
    /// Undoes the table, but not the reordering of the short i and the half r.
    std::string Revert(std::string_view value) const;
};
